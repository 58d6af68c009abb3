/*
 * Draws the canvases, those in the world and those on the screen, from one atlas. For each draw,
 * Choose picks the canvases, Paint walks their elements and lets the graphics add triangles to the
 * shared Painter, and Draw uploads the result and issues a single draw call. PaintElement hands
 * alpha, brightness, greying, shrinking and clipping down the tree. The order of _canvases is the
 * order of painting, so later canvases cover earlier ones.
 */
#include "engine/ui/internal/UiPass.h"

#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/internal/DrawPass.h"
#include "engine/render/internal/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/internal/Atlas.h"
#include "engine/ui/internal/Painter.h"

namespace engine {
namespace {

constexpr float kPressedBrightness = 0.86f;
constexpr float kDisabledBrightness = 0.9f;

constexpr std::string_view kUiVertexShader = R"(
layout(location = 0) in highp vec4 position;
layout(location = 1) in highp vec2 uv;
layout(location = 2) in vec4 color;
out highp vec2 atlasUv;
out vec4 tint;
void main() {
    gl_Position = position;
    atlasUv = uv;
    tint = color;
})";

constexpr std::string_view kUiFragmentShader = R"(
uniform sampler2D atlas;
in highp vec2 atlasUv;
in vec4 tint;
out vec4 result;
void main() {
    result = texture(atlas, atlasUv) * tint;
})";

/// What an element passes on to those below it.
struct Look {
    Painter::Shading shading;
    Mat4 press;  ///< In world space: the shrinking of a pressed control.
};

Look LookOf(const Canvas::Element& element, Look look) {
    // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25.
    if (element.group) {
        look.shading.alpha *= Clamp01(element.group->Alpha());
    }
    const Control* control = element.control.Get();
    // A control whose pressed scale is 1 gets no feedback at all, neither shrinking nor greying.
    if (control == nullptr || control->PressedScale() == 1.0f) {
        return look;
    }
    if (!control->IsInteractable()) {
        look.shading.grey = true;
        look.shading.brightness *= kDisabledBrightness;
    } else if (control->IsPressed()) {
        const Vec3 center = element.transform->PointToWorld(Vec3(element.area.Center(), 0.0f));
        // Moving the centre to the origin, scaling and moving back keeps the centre in place. The
        // factors go on the right, so a control's own shrinking is applied before that of the
        // controls above it.
        look.press = glm::translate(
            glm::scale(glm::translate(look.press, center), Vec3(control->PressedScale())), -center);
        look.shading.brightness *= kPressedBrightness;
    }
    return look;
}

void PaintElement(Painter& painter, const Canvas& canvas, int index, const Look& inherited) {
    const std::span<const Canvas::Element> elements = canvas.Elements();
    const Canvas::Element& element = elements[index];
    const Look look = LookOf(element, inherited);
    // A screen canvas's own scale is its pixels to a unit. In the world there is no such fixed
    // figure, hence 0.
    const float restingScale = canvas.IsInWorld() ? 0.0f : canvas.GetTransform().LocalScale().y;
    // Returning here skips everything below the element too, and comes before any cut is added, so
    // there is nothing to undo.
    if (look.shading.alpha <= 0.0f ||
        !painter.SetObject(look.press * element.transform->Matrix(), look.shading, restingScale)) {
        return;
    }
    const std::size_t cuts = painter.CutCount();
    if (element.clips) {
        // Must follow SetObject, since a cut is placed with the current object's transform. It
        // trims the element's own graphic as well as its children.
        painter.CutTo(element.area);
    }
    if (const Graphic* graphic = element.graphic.Get();
        graphic != nullptr && element.area.Size().x > 0.0f && element.area.Size().y > 0.0f) {
        Guarded(graphic, [&] { graphic->Paint(painter, element.area); });
    }
    // Elements lie in one array with each subtree in a row, and `end` is the index just past it.
    // If element 1 ends at 3, its next sibling is element 3.
    for (int child = index + 1; child < element.end; child = elements[child].end) {
        PaintElement(painter, canvas, child, look);
    }
    painter.UndoCutsTo(cuts);
}

class UiPass final : public DrawPass {
public:
    UiPass() {
        using Vertex = Painter::Vertex;
        const auto attribute = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(location);
            // Bytes are normalized, so that 255 reaches the shader as 1.0; floats pass unchanged.
            glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                                  BufferOffset(offset));
        };
        glBindVertexArray(_vertexArray.Name());
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
        // The vertex array remembers this binding, so Draw need not repeat it. It does not
        // remember GL_ARRAY_BUFFER, which Draw binds again before uploading.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
        attribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        glBindVertexArray(0);
    }

    void DrawInWorld(Gpu& gpu, const DrawView& view) override {
        // Canvases that the scene can hide go first, with the depth test on; the others are then
        // drawn over everything without it.
        for (const bool occluded : {true, false}) {
            Choose([&](const Canvas& canvas) {
                return canvas.IsInWorld() && canvas.IsOccluded() == occluded &&
                       view.layers.Contains(canvas.GetObject().Layer());
            });
            std::ranges::sort(_canvases, {}, [&](const Ref<Canvas>& canvas) {
                const float distance = SqrLength(canvas->GetTransform().Position() - view.position);
                // Within one order the farthest comes first, because the distance is negated. The
                // id settles ties, so that equal canvases do not swap places between frames.
                return std::tuple(canvas->Order(), -distance, canvas->InstanceId());
            });
            if (!occluded) {
                glDisable(GL_DEPTH_TEST);
            }
            Draw(gpu, view.viewProjection, view.size);
        }
        glEnable(GL_DEPTH_TEST);
    }

    void DrawOnScreen(Gpu& gpu, Vec2Int size) override {
        Choose([](const Canvas& canvas) { return !canvas.IsInWorld(); });
        // One world unit is one pixel, from the bottom left corner. The painter's snapping of
        // baselines relies on this.
        Mat4 pixelsToClip =
            glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y));
        pixelsToClip[2][2] = 0.0f;  // Depth means nothing on the screen.
        Draw(gpu, pixelsToClip, size);
    }

private:
    template <class Test>
    void Choose(Test wanted) {
        _canvases.clear();
        for (const Ref<Canvas>& canvas : Canvas::All()) {
            if (wanted(*canvas)) {
                _canvases.push_back(canvas);
            }
        }
    }

    void Paint(const Mat4& worldToClip, Vec2Int viewport) {
        _painter.Begin(worldToClip, viewport);
        for (const Ref<Canvas>& canvas : _canvases) {
            // The elements are read only after this, starting from the root at index 0.
            canvas->Refresh();
            PaintElement(_painter, *canvas, 0, {});
        }
    }

    void Draw(Gpu& gpu, const Mat4& worldToClip, Vec2Int viewport) {
        glActiveTexture(GL_TEXTURE0);
        Paint(worldToClip, viewport);
        if (_atlas.IsFull()) {
            // Most of it is then sizes and sprites that are no longer shown.
            _atlas.MakeRoom();
            // Begin drops the first attempt, so nothing is drawn twice. The atlas is not tested
            // again, which limits a draw to two paintings.
            Paint(worldToClip, viewport);
        }
        const std::span vertices = _painter.Vertices();
        const std::span indices = _painter.Indices();
        if (indices.empty()) {
            return;
        }
        _shader.Use();
        _atlas.Bind();
        glBindVertexArray(_vertexArray.Name());
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<int>(indices.size()), GL_UNSIGNED_INT, nullptr);
        gpu.CountDraw(static_cast<int>(indices.size() / 3));
        glBindVertexArray(0);
    }

    Shader _shader{kUiVertexShader, kUiFragmentShader};
    GlVertexArray _vertexArray;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    Atlas _atlas;
    // Keeps a reference to _atlas, which must therefore be declared before it.
    Painter _painter{_atlas};
    std::vector<Ref<Canvas>> _canvases;
};

}  // namespace

void AddUiPass() {
    // Registers a factory rather than a pass, because the constructor already makes GL calls and
    // needs a current context.
    AddDrawPass([]() -> std::unique_ptr<DrawPass> { return std::make_unique<UiPass>(); });
}

}  // namespace engine
