/*
 * Parses small JSON pictures and checks the resulting triangles by area, colour and bounds, then
 * by how finely curves are cut at a given scale, and last the message logged for each kind of bad
 * input. ParseVectorArt builds a mesh of fixed detail, and TessellateArt makes another from the
 * same art for a number of pixels per unit.
 */
#include "host/render/vector_art.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/core/log.h"

namespace host {
namespace {

// Sums the triangles' areas as half the absolute cross product of two edges, so winding does not
// matter. Overlapping triangles count twice, which makes a doubled or wrongly filled region show
// up as too much area.
float Area(const Mesh& m) {
  float a = 0;
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    Vec2 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
         r = m.vertices[m.indices[i + 2]].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
  }
  return a;
}

TEST(VectorArt, ShapesCoverTheirArea) {
  // Expected areas are exact and curves may miss them by 1%. The rounded box loses four corners of
  // r² - πr²/4, together 1 - π/4 for r = 0.5. The L is a 2 x 2 square less its 1 x 1 notch. The
  // stroke is 4 x 0.5, so its ends add nothing.
  struct Case {
    const char* shape;
    float area;
  } cases[] = {
      {R"({"type": "circle", "radius": 0.5})", 3.14159f * 0.25f},
      {R"({"type": "ellipse", "radii": [1, 0.5], "offset": [3, 3], "rotation": 45})", 3.14159f * 0.5f},
      {R"({"type": "box", "size": [2, 1], "cornerRadius": 0})", 2},
      {R"({"type": "box", "size": [2, 2], "cornerRadius": 0.5})", 4 - (1 - 3.14159f / 4)},
      // An L, clockwise: ear clipping must not fill the notch.
      {R"({"type": "polygon", "points": [[0,0],[0,2],[1,2],[1,1],[2,1],[2,0]]})", 3},
      {R"({"type": "stroke", "points": [[0,0],[4,0]], "width": 0.5})", 2},
  };
  for (const Case& c : cases) {
    VectorArt art;
    ASSERT_TRUE(ParseVectorArt(std::string(R"({"shapes": [)") + c.shape + "]}", "art/test.json", art)) << c.shape;
    EXPECT_NEAR(Area(art.mesh), c.area, c.area * 0.01f) << c.shape;
  }
  VectorArt two;
  ASSERT_TRUE(ParseVectorArt(R"({"shapes": [{"type": "box", "size": [1, 1], "fill": "#FF000080"},
      {"type": "circle", "radius": 0.25, "offset": [1, 0], "fill": [0, 0, 1]}]})", "art/two.json", two));
  // Shapes go into the mesh in file order, so the first vertex is the box's and the last the
  // circle's. The fourth hex pair is alpha, 0x80 = 128, and a colour given as three numbers is
  // opaque.
  EXPECT_EQ(two.mesh.vertices.front().color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(two.mesh.vertices.back().color, (Color{0, 0, 1, 1}));
  EXPECT_NEAR(two.min.x, -0.5f, 1e-5f);
  EXPECT_NEAR(two.max.x, 1.25f, 1e-5f);
}

TEST(VectorArt, CurvesAreCutByTheirSizeOnScreen) {
  VectorArt art;
  ASSERT_TRUE(ParseVectorArt(R"({"shapes": [{"type": "circle", "radius": 0.5, "outline": "#000000"},
      {"type": "stroke", "points": [[0, 0], [1, 0], [1, 1]], "width": 0.1}]})", "art/test.json", art));
  EXPECT_TRUE(art.layered);
  // At 20 pixels a unit the circle is 10 pixels across: far fewer triangles than the fixed
  // detail, and still within a fifth of a pixel of the curve all round.
  for (float ppu : {20.0f, 200.0f, 2000.0f}) {
    Mesh fill;
    VectorArt disc;
    ASSERT_TRUE(ParseVectorArt(R"({"shapes": [{"type": "circle", "radius": 0.5}]})", "art/disc.json", disc));
    TessellateArt(disc, ppu, fill);
    // A polygon inside the circle always loses some area. At 20 pixels a unit the circumference is
    // 62.8 pixels, so the limit is about 12.6 square pixels.
    float lost = (3.14159f * 0.25f - Area(fill)) * ppu * ppu;  // in square pixels
    EXPECT_GT(lost, 0) << ppu;
    EXPECT_LT(lost, 3.14159f * ppu * 0.2f) << ppu;  // the circumference times a fifth of a pixel
  }
  Mesh small, large;
  TessellateArt(art, 20, small);
  TessellateArt(art, 2000, large);
  // The fixed detail lies between the two: more than three times the indices needed at 20 pixels a
  // unit, fewer than at 2000.
  EXPECT_LT(small.indices.size() * 3, art.mesh.indices.size());
  EXPECT_GT(large.indices.size(), art.mesh.indices.size());
  // Joins narrower than half a pixel are left out.
  Mesh thin;
  // The stroke is 0.1 units wide: half a pixel here, two pixels in the small mesh.
  TessellateArt(art, 5, thin);
  EXPECT_LT(thin.indices.size(), small.indices.size());
}

TEST(VectorArt, BadFilesNameTheFileAndTheField) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {"{", "art/dog.json: /: is not valid JSON"},
      {R"({"shape": []})", "art/dog.json: /shapes: must be a list of shapes"},
      {R"({"shapes": [{"type": "blob"}]})", "art/dog.json: /shapes/0/type: must be one of \"circle\", \"ellipse\", \"box\""},
      {R"({"shapes": [{"type": "circle"}, {"type": "circle", "radius": "big"}]})",
       "art/dog.json: /shapes/1/radius: must be a number"},
      {R"({"shapes": [{"type": "box", "outline": "#000000", "outlineWidth": "thin"}]})",
       "art/dog.json: /shapes/0/outlineWidth: must be a number, not a string"},
      {R"({"shapes": [{"type": "circle", "radius": -1}]})", "art/dog.json: /shapes/0/radius: must be at least 0"},
      {R"({"shapes": [{"type": "box", "fill": "#12"}]})", "art/dog.json: /shapes/0/fill: must be \"#RRGGBB\""},
      {R"({"shapes": [{"type": "polygon", "points": [[0, 0], [1, 1]]}]})",
       "art/dog.json: /shapes/0/points: must be a list of at least 3"},
      {R"({"shapes": [{"type": "stroke", "points": [[0, 0], [1]]}]})", "art/dog.json: /shapes/0/points/1: must be an array of 2"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, because exactly one line is expected: parsing reports one fault, not
    // a list.
    Log::Clear();
    VectorArt art;
    EXPECT_FALSE(ParseVectorArt(c.json, "art/dog.json", art)) << c.json;
    ASSERT_EQ(Log::Lines().size(), 1u) << c.json;
    // Compares only the start of the line, so a message may go on after the part given here.
    // Positions in the path count from 0.
    EXPECT_EQ(Log::Lines()[0].rfind(c.message, 0), 0u) << Log::Lines()[0];
  }
}

}  // namespace
}  // namespace host
