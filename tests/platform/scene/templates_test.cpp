/*
 * Checks how YAML templates are loaded, combined, instantiated and reported when faulty, and how
 * JSON fills described structures. The fixture writes a small Arm template that other templates
 * extend, with references between its root and its hand. Tests build nodes from it and compare
 * fields, references and structure. Faulty files yield an empty template and a logged fault with
 * file and line.
 */
#include <fmt/ranges.h>

#include "support/matchers.h"
#include "support/probe_test.h"

namespace kerflop {
namespace {

class TemplateFiles : public ProbeTest {
 protected:
  TemplateFiles() {
    WriteContent("Arm.yaml", R"(
      components:
        Probe: {number: 1, target: hand}
      children:
        - {name: elbow, children: [{name: hand, Probe: {number: 2, others: [../..]}}]}
        - {name: sleeve}
    )");
  }
};

TEST_F(TemplateFiles, ExtendEmbedAndOverride) {
  WriteContent("Robot.yaml", R"(
    children:
      - {name: left, extends: Arm}
      - {name: right, extends: Arm, Probe: {number: 5}, Probe#2: {number: 6}, remove: [sleeve]}
  )");
  const Node& robot = Spawn(R"(
    extends: Robot
    set:
      left: {without: [Probe]}
      right/hand: {position: [1, 2], layer: Bullet, Probe: {target: left}}
  )");
  const auto probes = robot.Find("right")->GetAll<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->number, 5);
  EXPECT_EQ(probes[1]->number, 6);
  // Overriding the number alone leaves the inherited target in force, resolved inside this arm.
  EXPECT_EQ(probes[0]->target, robot.Find("right/hand"));
  EXPECT_FALSE(robot.Find("right/sleeve"));
  EXPECT_FALSE(robot.Find("left")->Get<Probe>());

  const Node& hand = *robot.Find("right/hand");
  EXPECT_THAT(hand.Position(), IsNear({1, 2}));
  EXPECT_EQ(hand.Layer(), Layers::Find("Bullet"));
  EXPECT_EQ(hand.Get<Probe>()->number, 2);
  // The name in the override finds the robot's left arm, although that does not lie below the
  // hand.
  EXPECT_EQ(hand.Get<Probe>()->target, robot.Find("left"));
}

TEST_F(TemplateFiles, ACopyOfALiveNodeHasItsPresentValuesAndItsOwnInnerReferences) {
  Node& original = Instantiate(*Templates::Load("Arm"));
  Node& outsider = Spawn("Probe: {target: {template: Arm}}");
  original.Get<Probe>()->number = 9;
  original.Get<Probe>()->others = {outsider.Get<Probe>()};
  // Registered once the original exists, so it meets the copy, whose inner references must already
  // point to the copy itself when create runs.
  Probe::On("Arm.create", [](Probe& arm) { EXPECT_EQ(arm.target->Get<Probe>()->others.at(0).Get(), &arm); });

  const Node& copy = Instantiate(original, {.parent = outsider, .position = Vec3(3, 4, 0)});
  EXPECT_THAT(copy.Position(), IsNear({3, 4}));
  // The changed value 9 is copied, not the 1 from the template.
  EXPECT_EQ(copy.Get<Probe>()->number, 9);
  EXPECT_EQ(copy.Get<Probe>()->target, copy.Find("hand"));
  // A reference leading out of the copied tree still names the same outside probe.
  EXPECT_EQ(copy.Get<Probe>()->others.at(0)->target, Templates::Load("Arm"));
}

/// A short text of aliases within aliases that stands for ten to the power of `levels` values.
std::string AliasBomb(int levels) {
  // AliasBomb(2) writes l0 with ten plain values and l1 with ten aliases of l0, so l1 stands for
  // 100. Level 9 reaches a thousand million from a few hundred characters.
  std::string text = "{l0: &l0 [x, x, x, x, x, x, x, x, x, x]";
  for (int level = 1; level < levels; ++level) {
    const std::string below = "*l" + std::to_string(level - 1);
    text += fmt::format(", l{}: &l{} [{}]", level, level, fmt::join(std::vector(10, below), ", "));
  }
  return text + "}";
}

TEST_F(TemplateFiles, AFaultyOneIsReportedWithFileLineAndName) {
  // Each complaint begins with the line and is appended to the file name. A bad reference is
  // reported where it is written, not where the node stands, and the self-containing list must hit
  // the nesting limit instead of recursing forever.
  const std::pair<std::string, const char*> cases[] = {
      {"name: x\nProbbe: {}", ":2: Probbe: unknown component"},
      {"Probe:\n  number: 1\n  nubmer: 2", ":3: nubmer: unknown field"},
      {"Probe: {number: many}", ":1: number: expected a whole number, found 'many'"},
      {"\nProbe: {target: nobody}", ":2: target: there is no node 'nobody'"},
      {"Probe: {others: [kid]}\nchildren: [{name: kid}]", ":1: 'kid' has no Probe"},
      {"extends: Arm\nset:\n  foot: {active: false}", ":3: foot: there is no 'foot'"},
      {"extends: Nothing", ":1: extends: cannot load the template 'Nothing'"},
      {"position: [.nan, 0]", ":1: expected a number"},
      {"layer: Clouds", ":1: layer: unknown layer"},
      {"colour: red", ":1: colour: not something that a node has"},
      {"name: a\nname: b", ":2: name: given twice"},
      {"name: a\nchildren: [{", ":2: "},
      {"children: &loop [*loop]", ":1: nested too deeply"},
      {"name: x\nunknown: " + AliasBomb(9), ":2: the document stands for more than 100000 values"},
      {"", ":1: expected the description of a node"},
  };
  int number = 0;
  for (const auto& [text, complaint] : cases) {
    // A fresh name for every case ties the expected message to its own file.
    const std::string path = "Bad" + std::to_string(++number);
    WriteContent(path + ".yaml", text);
    EXPECT_FALSE(Templates::Load(path)) << text;
    ExpectFault(path + ".yaml" + complaint);
  }
}

TEST_F(TemplateFiles, ACycleOfIncludesIsReported) {
  WriteContent("Hen.yaml", "children: [{extends: Egg}]");
  WriteContent("Egg.yaml", "extends: Hen");
  EXPECT_FALSE(Templates::Load("Hen"));
  // The link that closes the circle is in Egg, so the position given is there, once.
  EXPECT_EQ(CountLogged("Egg.yaml:1"), 1);
  ExpectFault("Hen -> Egg -> Hen");
}

TEST_F(TemplateFiles, MissingOnesAndPathsOutOfTheContentGiveNothing) {
  // The file is really written outside the content folder, so an empty result for its path cannot
  // be put down to absence.
  WriteContent("../Secret.yaml", "name: secret");
  const std::string absolute = folder.Path() / "Secret";
  for (const std::string& path : {std::string("Missing"), std::string("../Secret"), absolute}) {
    EXPECT_FALSE(Templates::Load(path)) << path;
  }
  // The two paths leading outside are refused; the missing one is not counted among them.
  EXPECT_EQ(CountLogged("refused"), 2);
}

struct Item {
  void Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("prices", prices);
  }

  // An object without this key keeps the value, as the empty second object of the list does.
  std::string id = "none";
  std::vector<int> prices;
};

TEST(Json, FillsTheFieldsThatItKnowsAndNamesTheLineOfAnError) {
  // Unlike a template, JSON may hold keys that the structure does not describe; they are skipped.
  const auto items = FromJson<std::vector<Item>>(R"([{"id": "a", "prices": [3, -1], "extra": {}}, {}])", "list");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_THAT(items[0].prices, testing::ElementsAre(3, -1));
  EXPECT_EQ(items[1].id, "none");
  EXPECT_THAT([] { FromJson<Item>("{\n\"id\": oops}", "list"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("list:2")));
}

}  // namespace
}  // namespace kerflop
