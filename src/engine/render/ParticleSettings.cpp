/*
 * Reads and writes the settings that a particle system takes from data. ParticleSystem extends
 * this type, so these fields appear directly among its own, and it checks the limits after
 * loading.
 */
#include "engine/render/ParticleSettings.h"

namespace engine {

void Codec<ParticleRange>::Read(ParticleRange& value, const Node& node, Linker&) {
    const Vec2 ends = FromNode<Vec2>(node);
    value = {ends.x, ends.y};
}

// Written as a pair even when both ends agree: a fixed 0.3 becomes 0.3 and 0.3.
Node Codec<ParticleRange>::Write(const ParticleRange& value) {
    return ToNode(Vec2(value.min, value.max));
}

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
}

void ParticleSettings::Describe(Type<ParticleSettings>& type) {
    type.Field("playOnEnable", &ParticleSettings::playOnEnable);
    type.Field("loop", &ParticleSettings::loop);
    // Counts only together with `loop`.
    type.Field("prewarm", &ParticleSettings::prewarm);
    type.Field("destroyWhenDone", &ParticleSettings::destroyWhenDone);
    type.Field("delay", &ParticleSettings::delay);
    // ParticleSystem refuses less than 0.01 on loading, because a looping round wraps its clock by
    // this length.
    type.Field("duration", &ParticleSettings::duration);
    type.Field("space", &ParticleSettings::space);
    // ParticleSystem accepts 0 to 10000. At the limit, new particles are dropped and old ones
    // stay.
    type.Field("maxParticles", &ParticleSettings::maxParticles);
    type.Field("burst", &ParticleSettings::burst);
    // Times count from the start of a round, after the delay, and recur in each round of a loop.
    type.Field("bursts", &ParticleSettings::bursts);
    type.Field("rate", &ParticleSettings::rate);
    // Adds to `rate` by the distance the object has moved, so an object at rest emits nothing from
    // it.
    type.Field("ratePerMetre", &ParticleSettings::ratePerMetre);
    type.Field("shape", &ParticleSettings::shape);
    type.Field("radius", &ParticleSettings::radius);
    type.Field("fromEdge", &ParticleSettings::fromEdge);
    type.Field("angle", &ParticleSettings::angle);
    type.Field("box", &ParticleSettings::box);
    type.Field("lifetime", &ParticleSettings::lifetime);
    type.Field("speed", &ParticleSettings::speed);
    type.Field("size", &ParticleSettings::size);
    type.Field("rotation", &ParticleSettings::rotation);
    type.Field("spin", &ParticleSettings::spin);
    type.Field("colors", &ParticleSettings::colors);
    type.Field("gravity", &ParticleSettings::gravity);
    type.Field("drag", &ParticleSettings::drag);
    type.Field("orbit", &ParticleSettings::orbit);
    type.Field("attraction", &ParticleSettings::attraction);
    type.Field("turbulence", &ParticleSettings::turbulence);
    type.Field("colorOverLife", &ParticleSettings::colorOverLife);
    type.Field("sizeOverLife", &ParticleSettings::sizeOverLife);
    type.Field("pattern", &ParticleSettings::pattern);
    type.Field("additive", &ParticleSettings::additive);
    type.Field("facing", &ParticleSettings::facing);
    type.Field("stretch", &ParticleSettings::stretch);
    // Wins over `primitive` when both are set.
    type.Field("mesh", &ParticleSettings::mesh);
    type.Field("primitive", &ParticleSettings::primitive);
}

}  // namespace engine
