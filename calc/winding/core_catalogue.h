// The cores that ship with the program: looked up by name or trade name, listed by family,
// and the names closest to one that is not there.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core.h"

namespace torvex::winding {

// The credit the shipped core data asks for wherever it is shown.
inline constexpr std::string_view kCoreDataCredit =
    "Core and bobbin dimensions: OpenMagnetics MAS (github.com/OpenMagnetics/MAS, commit "
    "1408499d0097ea60c2d07698e8e6a0d3e511c8e9), Apache License 2.0.";
// The same credit for Chinese pages, the source's own names kept.
inline constexpr std::string_view kCoreDataCreditChinese =
    "磁芯与骨架尺寸: OpenMagnetics MAS (github.com/OpenMagnetics/MAS, 提交 "
    "1408499d0097ea60c2d07698e8e6a0d3e511c8e9), Apache License 2.0。";

// Area product Ae × winding area in cm⁴, the unit of the design's core constant.
double AreaProduct(const CoreParameters& core);

// Every shipped core, smallest area product first. Built once, on first use.
std::span<const CatalogueCore> CoreCatalogue();

// The core a user means by text, forgiving case, spaces, '/', '-' and '_': the full name
// ("ETD 29/16/10", "etd29/16/10"), the trade name ("EE25"), or the family and first figure
// ("ETD29") where only one core has them. nullptr when nothing or more than one core matches.
const CatalogueCore* FindCore(std::string_view text);

// Up to count names nearest to text (by edit distance of the forgiving spellings), nearest
// first, for the message that reports an unknown core.
std::vector<std::string_view> NearestCoreNames(std::string_view text, int count);

// The cores whose name or trade name begins with text, in catalogue order ("etd" keeps the ETD
// cores, "e 25" the E 25 sizes); every core for an empty text.
std::vector<const CatalogueCore*> FilterCores(std::string_view text);

// The families the catalogue holds ("E", "EFD", "ETD"), each once, in the catalogue's order: what
// to tell a user whose core is not among them.
std::vector<std::string_view> CatalogueFamilies();

}  // namespace torvex::winding
