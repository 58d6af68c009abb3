/*
 * Describes a sprite's fields, builds sprites from a texture and a rectangle, and works out which
 * texels one covers.
 */
#include "engine/render/Sprite.h"

namespace engine {

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture);
    type.Field("rect", &Sprite::rect);
    type.Field("pivot", &Sprite::pivot);
    type.Field("border", &Sprite::border);
    type.Field("texelsPerUnit", &Sprite::texelsPerUnit);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Rect rect, Vec2 pivot) {
    const Ref<Sprite> sprite = MakeAsset<Sprite>();
    sprite->texture = texture;
    // Stored as the lower corner and the size, not as two corners; TexelRect turns it back.
    sprite->rect = Vec4(rect.min, rect.Size());
    sprite->pivot = pivot;
    return sprite;
}

Rect Sprite::TexelRect() const {
    // Without a positive width and height the sprite covers the whole texture, or a unit square if
    // it has none.
    if (rect.z > 0.0f && rect.w > 0.0f) {
        return {{rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w}};
    }
    return {{}, texture ? Vec2(texture->Size()) : Vec2(1.0f)};
}

}  // namespace engine
