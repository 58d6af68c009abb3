/*
 * Registers what a quest asset is made of; nothing here changes as a quest runs, since the running
 * state is kept in QuestData.
 */
#include "meta/quests/Quest.h"

namespace meta {

void Quest::Describe(engine::Type<Quest>& type) {
    type.Namespace("Main.Meta.Quests");
    type.Field("HeaderName", &Quest::HeaderName);
    type.Field("Description", &Quest::Description);
    type.Field("CompletionType", &Quest::CompletionType);
    type.Field("AttachedVariable", &Quest::AttachedVariable);
    type.Field("Reward", &Quest::Reward);
    type.Field("LifeTime", &Quest::LifeTime);
}

}  // namespace meta
