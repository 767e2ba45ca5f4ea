/*
 * Declares sample records, from two texts up to lists of nested records. Each has a `Describe`
 * that passes its members, with their stored names, to a visitor. Member defaults matter, because
 * a new model is what a load returns when nothing is stored.
 */
#pragma once

#include <string>
#include <vector>

/// Models of every shape the save controllers must carry, for trying the framework out during development.
namespace game {

enum class TestEnums { A, B, C, D };

struct TypeOneDataModel {
    std::string Name;
    std::string Description;

    // `self` is a deduced type, so one list of members serves both a const model being written and
    // a mutable one being read.
    static void Describe(auto& self, auto member) {
        member("Name", self.Name);
        member("Description", self.Description);
    }
};

struct TypeTwoDataModel {
    int IntegerValue = 0;
    float FloatValue = 0;

    static void Describe(auto& self, auto member) {
        member("IntegerValue", self.IntegerValue);
        member("FloatValue", self.FloatValue);
    }
};

struct TypeThreeDataModel {
    std::vector<int> IntegerValues;
    bool FlagValue = false;

    static void Describe(auto& self, auto member) {
        member("IntegerValues", self.IntegerValues);
        member("FlagValue", self.FlagValue);
    }
};

struct TypeFourDataDataModel {
    // Five zeros are only the starting value; as a vector, it can take on another length.
    std::vector<int> TestIntegerArray = {0, 0, 0, 0, 0};

    static void Describe(auto& self, auto member) { member("TestIntegerArray", self.TestIntegerArray); }
};

struct TypeFourData {
    std::vector<int> IntegerValues;
    // Each element is a record with its own `Describe`, so its numbers sit under their own
    // "TestIntegerArray" name rather than as a bare list within a list.
    std::vector<TypeFourDataDataModel> ArraysOfInts;
    TypeFourDataDataModel ArrayOfInt;
    bool FlagValue = false;
    TestEnums TestEnum = TestEnums::A;
    std::string TestColor;

    static void Describe(auto& self, auto member) {
        member("IntegerValues", self.IntegerValues);
        member("ArraysOfInts", self.ArraysOfInts);
        member("ArrayOfInt", self.ArrayOfInt);
        member("FlagValue", self.FlagValue);
        member("TestEnum", self.TestEnum);
        member("TestColor", self.TestColor);
    }
};

// Wraps the list in a record, so that the saved text has a named member at its top.
struct TypeFourDataModel {
    std::vector<TypeFourData> DataList;

    static void Describe(auto& self, auto member) { member("DataList", self.DataList); }
};

// Both flags are plain stored values. Nothing here sets them when another member changes, so the
// code that edits the model has to.
struct MosselVisualDataModel {
    bool HasChanged = false;
    int HatID = 0;
    int FaceID = 0;
    std::string Color;
    std::string Name;
    bool HasNameChanged = false;

    static void Describe(auto& self, auto member) {
        member("HasChanged", self.HasChanged);
        member("HatID", self.HatID);
        member("FaceID", self.FaceID);
        member("Color", self.Color);
        member("Name", self.Name);
        member("HasNameChanged", self.HasNameChanged);
    }
};

}  // namespace game
