#pragma once
/// Reads the path elements of an SVG (or plain XML) file into spline definitions for level
/// tooling: one definition per sub-path, points with absolute in- and out-handles, y flipped
/// upwards, every element's `transform` applied (the path's own and its groups'). The path data
/// follows the SVG grammar: absolute and relative moves, lines, cubic and quadratic curves with
/// their shorthand forms, closing; arcs add no points (the pen moves to their end). Data after
/// the first error in a path is dropped, with a log line, as SVG viewers do.
///
/// All the work happens in the constructor. The XML is read without any DTD: no entity beyond
/// the five predefined ones is expanded and nothing outside the file is opened.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "tools/svg/SplineMath.h"
#include "tools/svg/SplinePoint.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace tp::morvela {

class SVG {
public:
    /// Element kinds of a vector file; only paths are read.
    enum class Element { All = 0, Path = 1, Polygon = 2, Ellipse = 3, Rectangle = 4, Line = 5 };

    /// One step of a `transform` attribute. Steps are pushed onto one matrix, each
    /// post-multiplying it by its own matrix, so steps T1 ... Tn map p to T1(T2(...Tn(p))).
    /// The matrices work in the flipped frame (y up): the file's y is negated.
    class Transformation {
    public:
        virtual ~Transformation() = default;
        /// The matrix being built; one per thread, so readers on different threads never meet.
        static thread_local Matrix4x4 matrix;
        static void ResetMatrix() { matrix = Matrix4x4::Identity(); }
        /// Maps every point's position and both handles through `matrix`.
        static void Apply(std::vector<SplinePoint>& points);
        /// matrix = matrix * this step's matrix.
        virtual void Push() {}
    };
    class Translate : public Transformation {
    public:
        explicit Translate(Vec2 offset_) : offset(offset_) {}
        void Push() override;
        Vec2 offset;
    };
    /// Degrees, clockwise on the file's y-down page, about `center` (the origin unless given).
    class Rotate : public Transformation {
    public:
        explicit Rotate(float angle_, Vec2 center_ = {}) : angle(angle_), center(center_) {}
        void Push() override;
        float angle;
        Vec2 center;
    };
    class Scale : public Transformation {
    public:
        explicit Scale(Vec2 multiplier_) : multiplier(multiplier_) {}
        void Push() override;
        Vec2 multiplier;
    };
    class SkewX : public Transformation {
    public:
        explicit SkewX(float amount_) : amount(amount_) {}
        void Push() override;
        float amount;
    };
    class SkewY : public Transformation {
    public:
        explicit SkewY(float amount_) : amount(amount_) {}
        void Push() override;
        float amount;
    };
    /// The file's matrix(a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f on the page.
    class MatrixTransform : public Transformation {
    public:
        MatrixTransform(float a, float b, float c, float d, float e, float f);
        void Push() override;
        Matrix4x4 transformMatrix;
    };
    using TransformList = std::vector<std::unique_ptr<Transformation>>;

    /// One curve segment as read: handles and end point, absolute, z 0, y already negated.
    struct PathSegment {
        enum class Type { Cubic = 0, CubicShort = 1, Quadratic = 2, QuadraticShort = 3 };
        Vector3 startTangent;
        Vector3 endTangent;
        Vector3 endPoint;
    };

    /// One sub-path of the file, and the pen that builds it.
    class SplineDefinition {
    public:
        enum class Type { CatmullRom = 0, BSpline = 1, Bezier = 2, Linear = 3 };

        /// The path element's "id", or a name made from the file's.
        std::string name;
        Type type = Type::Linear;
        std::vector<SplinePoint> points;
        bool closed = false;
        /// The file's view box when the sub-path started.
        Rect viewBox;
        /// The pen: current point and the in-handle of the next point.
        Vector3 position;
        Vector3 tangent;
        Vector3 tangent2;
        Vector3 normal{0.0f, 0.0f, -1.0f};
        float size = 1.0f;
        Color color = Color::White();

        int pointCount() const { return static_cast<int>(points.size()); }
        /// Appends a mirrored point at the pen with the pen's in-handle.
        void CreateSmooth();
        /// Appends a broken point at the pen: the pen's in-handle, out-handle on the point.
        void CreateBroken();
        /// A mirrored point with both handles on the pen.
        void CreateLinear();
        /// Appends a copy of the first point (nothing when there is none).
        void CreateClosingPoint();
        /// The last point, or a point with every field 0 when there is none.
        SplinePoint GetLastPoint() const;
        /// Replaces the last point; nothing when there is none.
        void SetLastPoint(const SplinePoint& point);
        /// Maps every point through the steps, outermost first.
        void Transform(const TransformList& steps);
    };

    /// Reads the file; a missing file leaves the reader empty without a word.
    explicit SVG(const std::string& filePath);
    /// Reads a document already in memory, named (and its extension checked) as `filePath`.
    SVG(std::string_view text, const std::string& filePath);
    ~SVG();
    SVG(const SVG&) = delete;
    SVG& operator=(const SVG&) = delete;

    /// A new list of the same definitions, in reading order.
    std::vector<std::shared_ptr<SplineDefinition>> CreateSplines() const { return paths; }
    /// The root's viewBox, or (0, 0, 1024, 1024).
    Rect ViewBox() const { return m_viewBox; }
    /// The file name without its extension.
    const std::string& name() const { return fileName; }

    /// True when every character is white space (also for an empty text).
    static bool IsWHiteSpace(std::string_view s);
    /// The steps of a `transform` attribute, in text order; calls it cannot read give no step.
    static TransformList ReadTransform(std::string_view text);

private:
    friend class PathReader;
    /// Sets the name; false (with the error line) unless the extension is .svg or .xml.
    bool NameAndCheckFormat(const std::string& filePath);
    void Read(std::string_view text);
    void ReadViewBox(const pugi::xml_node& root);
    void Walk(const pugi::xml_document& doc);
    void ReadPath(const pugi::xml_node& node);
    /// Transforms the open sub-path with the whole buffer and keeps it.
    void WriteOut();

    std::string fileName;
    TransformList transformBuffer;
    std::vector<std::shared_ptr<SplineDefinition>> paths;
    std::shared_ptr<SplineDefinition> buffer;
    Rect m_viewBox{0, 0, 1024, 1024};
};

}  // namespace tp::morvela
