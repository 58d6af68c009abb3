/*
 * Keeps currency counts and announces their changes. Add works through the virtual SetCount, so
 * each kind of currency applies its own bounds to additions and payments alike. SetCount then
 * raises CountChanged with the difference that really took effect.
 */
#include "meta/economy/Currency.h"

#include "engine/render/Sprite.h"
#include "meta/Saturate.h"
#include "shell/saving/SaveSystem.h"

namespace meta {
namespace {

constexpr std::string_view kNamespace = "Main.Meta.Economic.Currencies";

}  // namespace

void Currency::Describe(engine::Type<Currency>& type) {
    type.Namespace(kNamespace);
    type.Field("StartCount", &Currency::StartCount);
    type.Field("ShopIcon", &Currency::ShopIcon);
    type.Operation("SetCount", &Currency::SetCount);
    type.Operation("InvokeCountChangeEvent", &Currency::InvokeCountChangeEvent);
}

int Currency::Count() const {
    return shell::SaveSystem::Load(PrefsKey(), StartCount);
}

void Currency::SetCount(int count) {
    // Must be read before the save, since Count() loads the saved value and the difference would
    // otherwise come out as 0.
    const int previous = Count();
    count = std::max(count, 0);
    shell::SaveSystem::Save(PrefsKey(), count);
    InvokeCountChangeEvent(Saturate(std::int64_t{count} - previous));
}

void Currency::Add(std::int64_t amount) {
    // The sum is 64-bit, so adding 5 to the largest int stays there instead of wrapping.
    SetCount(Saturate(Count() + amount));
}

void LimitedCurrency::Describe(engine::Type<LimitedCurrency>& type) {
    type.Namespace(kNamespace);
    type.Extends<Currency>();
    type.Field("MaxCount", &LimitedCurrency::MaxCount);
}

void LimitedCurrency::SetCount(int count) {
    // With a MaxCount of 10, setting 15 over a count of 8 saves 10 and reports 2. The base call
    // still lifts negatives to 0.
    Currency::SetCount(std::min(count, MaxCount));
}

void RuntimeCurrency::Describe(engine::Type<RuntimeCurrency>& type) {
    type.Namespace(kNamespace);
    type.Extends<Currency>();
}

void RuntimeCurrency::SetCount(int count) {
    // Until the first set this is StartCount, so going from a StartCount of 10 to 7 reports -3.
    const int previous = Count();
    _count = count;
    InvokeCountChangeEvent(Saturate(std::int64_t{count} - previous));
}

}  // namespace meta
