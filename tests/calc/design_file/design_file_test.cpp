// Design files: what DesignFileText writes reads back equal, records of torvex-calc read as
// designs, and every damaged, truncated, foreign or newer file is refused with its place.
#include "design_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "test_names.h"

namespace torvex {
namespace {

DesignFile Flyback() {
  DesignFile file;
  file.topology = "flyback";
  file.inputs = {"85", "265", "60", "100", "4", "0,4", "0,2", "0,45", "0,5", "0,8"};
  file.decimalMark = ',';
  return file;
}

DesignFile WithCatalogueCore() {
  DesignFile file = Flyback();
  file.topology = "1";
  file.decimalMark.reset();
  file.build = BuildChoiceTexts{.core = "ETD 29/16/10",
                                .material = "N97",
                                .outputs = {{"12", "1.5", std::nullopt}, {"5", "2", "0.4"}},
                                .wire = "iec2",
                                .ambient = "40",
                                .hotSpot = "110"};
  return file;
}

DesignFile WithCustomCore() {
  DesignFile file = Flyback();
  file.topology = "bridge";
  file.build = BuildChoiceTexts{.coreShape = "ETD:29.8,16,9.8,22,7.8,11.5", .outputs = {{"12", "1", std::nullopt}}};
  return file;
}

// Texts as typed may hold anything a box takes: quotes, backslashes, controls, any script.
DesignFile WithAwkwardTexts() {
  DesignFile file = Flyback();
  file.inputs[0] = "\"85\\\n\t";
  file.inputs[1] = "";
  file.inputs[2] = "\xE2\x80\xAF" "60 \xF0\x9F\x98\x80";
  file.inputs[3] = std::string("1\0" "0", 3);
  file.build = BuildChoiceTexts{.core = "  etd29 ", .outputs = {}};
  return file;
}

struct RoundTripCase {
  std::string name;
  DesignFile file;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class DesignFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(DesignFileRoundTrip, ReadsBackWhatItWrites) {
  const std::string text = DesignFileText(GetParam().file);
  auto read = ReadDesignFile(text);
  ASSERT_TRUE(std::holds_alternative<DesignFile>(read))
      << DesignFileProblemText(std::get<DesignFileProblem>(read)) << "\n" << text;
  EXPECT_TRUE(std::get<DesignFile>(read) == GetParam().file) << text;
}

// What another reader sees: the version, the topology and the inputs by their column names.
TEST_P(DesignFileRoundTrip, WritesJsonAnotherReaderUnderstands) {
  const DesignFile& file = GetParam().file;
  const nlohmann::json json = nlohmann::json::parse(DesignFileText(file));
  EXPECT_EQ(json.at("torvex-design"), kDesignFileVersion);
  EXPECT_EQ(json.at("topology"), file.topology);
  for (int input = 0; input < kInputCount; ++input) {
    EXPECT_EQ(json.at("inputs").at(std::string(kInputs[input].column)), file.inputs[input]);
  }
  EXPECT_EQ(json.at("inputs").size(), static_cast<std::size_t>(kInputCount));
  EXPECT_EQ(json.contains("build"), file.build.has_value());
  if (file.build) {
    EXPECT_EQ(json.at("build").at("outputs").size(), file.build->outputs.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignFileRoundTrip,
                         ::testing::Values(RoundTripCase{"NoBuildOut", Flyback()},
                                           RoundTripCase{"CatalogueCore", WithCatalogueCore()},
                                           RoundTripCase{"CustomCore", WithCustomCore()},
                                           RoundTripCase{"AwkwardTexts", WithAwkwardTexts()}),
                         CaseName());

TEST(DesignFile, WritesIndentedKeysInTheirOrder) {
  DesignFile file = WithCatalogueCore();
  file.build->outputs.resize(1);
  file.build->material.reset();
  file.build->wire.reset();
  EXPECT_EQ(DesignFileText(file),
            "{\n"
            "  \"torvex-design\": 1,\n"
            "  \"topology\": \"1\",\n"
            "  \"inputs\": {\n"
            "    \"UinMin\": \"85\",\n"
            "    \"UinMax\": \"265\",\n"
            "    \"Pout\": \"60\",\n"
            "    \"FreqKHz\": \"100\",\n"
            "    \"CurrentDensity\": \"4\",\n"
            "    \"FillFactor\": \"0,4\",\n"
            "    \"DeltaB\": \"0,2\",\n"
            "    \"DutyMax\": \"0,45\",\n"
            "    \"CoreArea\": \"0,5\",\n"
            "    \"Efficiency\": \"0,8\"\n"
            "  },\n"
            "  \"build\": {\n"
            "    \"core\": \"ETD 29/16/10\",\n"
            "    \"outputs\": [\n"
            "      {\n"
            "        \"volts\": \"12\",\n"
            "        \"amps\": \"1.5\"\n"
            "      }\n"
            "    ],\n"
            "    \"ambient\": \"40\",\n"
            "    \"hot-spot\": \"110\"\n"
            "  }\n"
            "}\n");
}

// One line of torvex-calc --format json, results and all, as the design it was made from.
TEST(DesignFile, ReadsARecordOfTheJsonFormat) {
  const std::string record =
      R"({"columns":{"id":"7"},"topology":"forward","inputs":{"UinMin":"85","UinMax":"265","Pout":"60",)"
      R"("FreqKHz":"100","CurrentDensity":"4","FillFactor":"0.4","DeltaB":"0.2","DutyMax":"0.45",)"
      R"("CoreArea":"0.5","Efficiency":"0.8"},"status":"ok","complaint":null,"error":null,)"
      R"("results":{"Ip":{"value":1.5,"unit":"A","text":"1.5"}},"build":{"core":"ETD:29.8,16,9.8,22,7.8,11.5",)"
      R"("core-shape":"ETD:29.8,16,9.8,22,7.8,11.5","material":"N87","refusal":null,"windings":[],)"
      R"("outputs":[{"volts":"12","amps":"1"}],"wire":"iec1","ambient":"25","hot-spot":"100"},"warnings":[]})";
  auto read = ReadDesignFile(record);
  ASSERT_TRUE(std::holds_alternative<DesignFile>(read)) << DesignFileProblemText(std::get<DesignFileProblem>(read));
  const DesignFile& file = std::get<DesignFile>(read);
  EXPECT_EQ(file.topology, "forward");
  EXPECT_EQ(file.inputs[5], "0.4");
  EXPECT_FALSE(file.decimalMark.has_value());
  ASSERT_TRUE(file.build.has_value());
  EXPECT_FALSE(file.build->core.has_value());
  EXPECT_EQ(file.build->coreShape, "ETD:29.8,16,9.8,22,7.8,11.5");
  EXPECT_EQ(file.build->outputs, (std::vector<DesignOutputTexts>{{"12", "1", std::nullopt}}));
}

TEST(DesignFile, ReadsANullBuildAsNoBuildOut) {
  std::string text = DesignFileText(Flyback());
  text.insert(text.rfind('}'), ", \"build\": null");
  auto read = ReadDesignFile(text);
  ASSERT_TRUE(std::holds_alternative<DesignFile>(read));
  EXPECT_FALSE(std::get<DesignFile>(read).build.has_value());
}

struct ProblemCase {
  std::string name;
  std::string text;
  std::string message;  // DesignFileProblemText
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

// The saved flyback with one change: text replaces the first occurrence of what.
std::string Saved(std::string_view what = {}, std::string_view with = {}) {
  std::string text = DesignFileText(Flyback());
  if (!what.empty()) text.replace(text.find(what), what.size(), with);
  return text;
}

std::string SavedBuild(std::string_view build) {
  std::string text = Saved();
  text.insert(text.rfind('}'), std::string(",\n\"build\": ") + std::string(build));
  return text;
}

class DesignFileProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(DesignFileProblems, SayWhatIsWrongAndWhere) {
  auto read = ReadDesignFile(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<DesignFileProblem>(read)) << GetParam().text;
  EXPECT_EQ(DesignFileProblemText(std::get<DesignFileProblem>(read)), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, DesignFileProblems,
    ::testing::Values(
        ProblemCase{"Empty", "", "line 1, column 1: the text holds no JSON value"},
        ProblemCase{"Truncated", Saved().substr(0, 125),
                    "line 7, column 20: the text ends inside an object: expected ',' or '}'"},
        ProblemCase{"CutInsideAString", Saved().substr(0, 113),
                    "line 7, column 8: the text ends inside a string: its closing '\"' is missing"},
        ProblemCase{"DamagedByte", Saved("\"0,45\"", "\"0\xB4" "45\""),
                    "line 13, column 18: malformed UTF-8 inside a string"},
        ProblemCase{"LostQuote", Saved("\"Pout\"", "\"Pout"),
                    "line 8, column 13: expected ':' after the key \"Pout: \", found '6'"},
        ProblemCase{"Newer", Saved("\"torvex-design\": 1", "\"torvex-design\": 2"),
                    "line 2, column 20: torvex-design is 2: the file was written by a newer Torvex; this one "
                    "reads up to version 1"},
        ProblemCase{"VersionAsText", Saved("\"torvex-design\": 1", "\"torvex-design\": \"1\""),
                    "line 2, column 20: torvex-design is no version: expected a whole number from 1"},
        ProblemCase{"VersionZero", Saved("\"torvex-design\": 1", "\"torvex-design\": 0"),
                    "line 2, column 20: torvex-design is no version: expected a whole number from 1"},
        ProblemCase{"ForeignObject", R"({"name": "torvex", "version": "1.0.0"})",
                    "line 1, column 1: no design file: it has neither \"topology\" nor \"inputs\""},
        ProblemCase{"ForeignArray", "[1, 2]", "line 1, column 1: no design file: the document is an array, not an object"},
        ProblemCase{"NoInputs", R"({"topology": "flyback"})", "line 1, column 1: inputs is missing"},
        ProblemCase{"UnknownTopology", Saved("\"flyback\"", "\"buck\""),
                    "line 3, column 15: topology is no topology (expected flyback, forward, bridge, 0, 1 or 2)"},
        ProblemCase{"TopologyAsNumber", Saved("\"flyback\"", "1"), "line 3, column 15: topology is a number, not a text"},
        ProblemCase{"InputMissing", Saved("\"Pout\": \"60\",", ""), "line 5, column 13: inputs.Pout is missing"},
        ProblemCase{"InputAsNumber", Saved("\"60\"", "60"), "line 8, column 13: inputs.Pout is a number, not a text"},
        ProblemCase{"UnknownInput", Saved("\"Pout\"", "\"POut\""),
                    "line 8, column 13: inputs.POut is no input (the inputs are UinMin, UinMax, Pout, FreqKHz, "
                    "CurrentDensity, FillFactor, DeltaB, DutyMax, CoreArea, Efficiency)"},
        ProblemCase{"DecimalMark", Saved("\"decimal-mark\": \",\"", "\"decimal-mark\": \";\""),
                    "line 4, column 19: decimal-mark is neither \".\" nor \",\""},
        ProblemCase{"BuildNoCore", SavedBuild(R"({"outputs": []})"),
                    "line 18, column 10: build.core is missing (or build.core-shape or build.core-data)"},
        ProblemCase{"BuildShapeAndData", SavedBuild(R"({"core-shape": "E:25,12.8,7.5,8.7,17.5,7.5", "core-data": "62,45.7,2830,62.9,44.3", "outputs": []})"),
                    "line 18, column 68: build.core-data is given beside a different core: give one"},
        ProblemCase{"BuildTwoCores", SavedBuild(R"({"core": "EE25", "core-shape": "EE:25,19,6", "outputs": []})"),
                    "line 18, column 41: build.core-shape is given beside a different build.core: give one"},
        ProblemCase{"BuildNoOutputs", SavedBuild(R"({"core": "EE25"})"), "line 18, column 10: build.outputs is missing"},
        ProblemCase{"OutputAsText", SavedBuild(R"({"core": "EE25", "outputs": ["12:1"]})"),
                    "line 18, column 39: build.outputs[0] is a text, not an object"},
        ProblemCase{"OutputUnknownKey", SavedBuild(R"({"core": "EE25", "outputs": [{"volts": "12", "amp": "1"}]})"),
                    "line 18, column 62: build.outputs[0].amp is no key of an output (volts, amps and drop are)"},
        ProblemCase{"OutputNoAmps", SavedBuild(R"({"core": "EE25", "outputs": [{"volts": "12"}]})"),
                    "line 18, column 39: build.outputs[0].amps is missing"},
        ProblemCase{"MaterialAsNumber", SavedBuild(R"({"core": "EE25", "outputs": [], "material": 87})"),
                    "line 18, column 54: build.material is a number, not a text"},
        ProblemCase{"BuildAsArray", SavedBuild("[]"), "line 18, column 10: build is an array, not an object"}),
    CaseName());

}  // namespace
}  // namespace torvex
