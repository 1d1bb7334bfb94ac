#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kerflop {

class Fields;

/// A table of how tender each limb is.
class PartList {
 public:
  struct PartInfoList {
    struct PartInfo {
      void Describe(Fields& fields);

      std::string partName;
      float damagePerForceUnit = 0;
    };

    void Describe(Fields& fields);

    std::vector<PartInfo> partInfos;
  };

  PartList();

  /// 100 for a limb that is not in the table.
  static float GetDamagePerForceUnit(std::string_view partName);

 private:
  void Read(const std::string& text);

  std::optional<std::map<std::string, PartInfoList::PartInfo, std::less<>>> partList;
};

}  // namespace kerflop
