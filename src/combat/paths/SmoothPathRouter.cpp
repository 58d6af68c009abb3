/*
 * Resamples the wrapped path's corners at a roughly even spacing, has CurveUtility smooth the
 * result, and caches it. Target, nearest-point and completion queries all read that cache through
 * Points, so their indices count smoothed points and not the corners that FullPath returns.
 */
#include "combat/paths/SmoothPathRouter.h"

#include <stdexcept>

#include "combat/paths/CurveUtility.h"

namespace combat {

using engine::Vec3;

void SmoothPathRouter::Describe(engine::Type<SmoothPathRouter>& type) {
    type.Namespace("Orvandel.Modules.Motion.Runtime.Navigation.Waypoints");
    type.Field("_provider", &SmoothPathRouter::_provider);
    type.Field("_smoothness", &SmoothPathRouter::_smoothness);
    type.Field("_segmentDistance", &SmoothPathRouter::_segmentDistance);
    type.Operation("SmoothPath", &SmoothPathRouter::SmoothPath);
}

std::optional<Vec3> SmoothPathRouter::GetTargetPosition(int index) const {
    if (IsCompleted(index)) {
        return std::nullopt;
    }
    return Points().at(static_cast<std::size_t>(index));
}

int SmoothPathRouter::GetNearestPoint(Vec3 position) const {
    return CurveUtility::NearestIndex(Points(), position);
}

bool SmoothPathRouter::IsCompleted(int currentIndex) const {
    return currentIndex >= std::ssize(Points());
}

void SmoothPathRouter::OnLoaded() {
    // Smoothed divides by this distance. Written as a negation, the test also rejects NaN.
    if (!(_segmentDistance > 0.0f)) {
        throw std::invalid_argument("_segmentDistance must be above 0");
    }
}

void SmoothPathRouter::OnDrawGizmosSelected() {
    engine::Gizmos::SetColor(engine::kGreen);
    // Reads the cache directly, so drawing never triggers the smoothing; until something asks for
    // a point, there is no line.
    CurveUtility::DrawGizmoLine(_parsedPoints);
}

const std::vector<Vec3>& SmoothPathRouter::Points() const {
    // An empty cache counts as not smoothed, so a path without corners is read again on each call
    // until it has some.
    if (!IsSmoothed()) {
        _parsedPoints = Smoothed();
    }
    return _parsedPoints;
}

std::vector<Vec3> SmoothPathRouter::Smoothed() const {
    const std::span<const Vec3> corners = FullPath();
    if (corners.empty()) {
        return {};
    }
    std::vector<Vec3> resampled;
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        const Vec3 from = corners[corner - 1];
        const Vec3 leg = corners[corner] - from;
        // Rounding down stretches the spacing to fit the leg: 0.35 at a distance of 0.1 gives 3
        // steps of about 0.117. A leg shorter than the distance gives 0 steps and adds no point,
        // not even its starting corner.
        const int steps = engine::FloorToInt(glm::length(leg) / _segmentDistance);
        for (int step = 0; step < steps; ++step) {
            resampled.push_back(from + leg * static_cast<float>(step) / static_cast<float>(steps));
        }
    }
    // Each leg leaves out its own end, which the next leg adds as its start; the last corner has
    // no next leg.
    resampled.push_back(corners.back());
    return CurveUtility::MakeSmoothCurve(resampled, _smoothness);
}

}  // namespace combat
