/*
 * Pins the text form of the ad enums: each listed value survives a trip through its name function
 * and parser, network names have a fixed spelling, and other text parses to no value.
 */
#include "platform/ads/ad_types.h"

#include <gtest/gtest.h>

namespace ih {
namespace {

TEST(AdTypes, NamesReadBackAsTheSameValue) {
  for (AdNetwork network : {AdNetwork::Default, AdNetwork::AdMob, AdNetwork::AppLovin}) {
    EXPECT_EQ(ParseAdNetwork(AdNetworkName(network)), network);
  }
  for (AdType type : {AdType::Interstitial, AdType::Rewarded}) EXPECT_EQ(ParseAdType(AdTypeName(type)), type);
  for (AdBehaviour behaviour : {AdBehaviour::Ready, AdBehaviour::Empty, AdBehaviour::Error}) {
    EXPECT_EQ(ParseAdBehaviour(AdBehaviourName(behaviour)), behaviour);
  }
}

TEST(AdTypes, NetworksAreSpelledAsTheGameNamesThem) {
  EXPECT_EQ(AdNetworkName(AdNetwork::AdMob), "AdMob");
  EXPECT_EQ(AdNetworkName(AdNetwork::AppLovin), "AppLovin");
  EXPECT_EQ(AdNetworkName(AdNetwork::Default), "Default");
}

// Matching is exact, with no trimming and no folding of case: "ready " and "Ready" are both
// refused, and so is "admob" for AdMob.
TEST(AdTypes, ParsersRefuseAnythingElse) {
  for (std::string_view text : {"", "Ready", "ready ", "full", "fail"}) {
    EXPECT_FALSE(ParseAdBehaviour(text).has_value()) << text;
  }
  for (std::string_view text : {"", "Interstitial", "banner", "video"}) {
    EXPECT_FALSE(ParseAdType(text).has_value()) << text;
  }
  for (std::string_view text : {"", "admob", "Applovin", "default"}) {
    EXPECT_FALSE(ParseAdNetwork(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace ih
