/*
 * Checks reading text resources by path, through a callback that runs once per text, and writing
 * files to disk. A path may name one resource without its extension or a whole folder.
 */
#include "framework/config/file_supporter.h"

#include "platform/resources/resources.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

using testing::ElementsAre;
using Files = EngineTest;

std::vector<std::string> TextsAt(std::string_view path) {
  std::vector<std::string> texts;
  FileSupporter::ReadResourcesText(path, [&](const std::string& text) { texts.push_back(text); });
  return texts;
}

TEST_F(Files, ReadsOneTextOrAWholeFolder) {
  WriteContent("Notes/b.json", "two");
  WriteContent("Notes/a.txt", "one");
  WriteContent("Notes/c.yaml", "name: no text");
  // The texts come in name order although b was written first, and the yaml file is not delivered
  // as text.
  EXPECT_THAT(TextsAt("Notes"), ElementsAre("one", "two"));
  EXPECT_THAT(TextsAt("Notes/b"), ElementsAre("two"));
  EXPECT_THAT(TextsAt("Nothing"), ElementsAre());
  EXPECT_THAT(TextsAt("Notes/../Notes"), ElementsAre());
  EXPECT_NO_THROW(FileSupporter::ReadResourcesText("Notes", nullptr));
}

TEST_F(Files, WritesIntoNewFoldersReplacesAndReportsFailure) {
  const ResourceFile file{"note", options.dataFolder / "new/deep/note"};
  FileSupporter::WriteFile(file.location, "a long first text");
  // The second text is shorter on purpose: leftovers of the first would show if the file were not
  // cut.
  FileSupporter::WriteFile(file.location, "short");
  EXPECT_EQ(file.Read(), "short");
  FileSupporter::WriteFile(file.location, std::array{std::byte{0}, std::byte{'x'}}, true);
  // The explicit length keeps the zero byte, at which a plain literal would end.
  EXPECT_EQ(file.Read(), std::string("\0x", 2));
  // The parent path is an existing folder, so it cannot be opened as a file.
  EXPECT_THROW(FileSupporter::WriteFile(file.location.parent_path(), "a folder"), std::system_error);
}

}  // namespace
}  // namespace kerflop
