// The skill tree (choosing at a new rank, and viewing) and the promotion screen
// with its dress uniform, as the level-up and the personal status open them:
// filled, shown and painted once with every screen created from a cold picture
// cache. Beside them, the uniform's composition alone, and a bare form of each
// screen's size painting its backdrop decoded from disk.

#include <benchmark/benchmark.h>

#include "career/career_services.h"
#include "career/dress_uniform.h"
#include "career/promotion_award.h"
#include "career/screens/promotion_screen.h"
#include "career/screens/skill_tree_screen.h"
#include "career/skill_trees.h"
#include "frontend/program_block.h"
#include "state/character_tables.h"
#include "state/compiler_quirks.h"
#include "state/game_state.h"
#include "state/records.h"
#include "tests/bench/bench_figures.h"
#include "tests/bench/bench_galaxy.h"
#include "tests/bench/bench_screens.h"

namespace {

// A Federation fleet officer at rank 3 with six ribbons, two wings, the silver
// medal and the first row of the tree taken.
KV_STRING_COPY_WARNINGS_OFF  // GCC 12 reports libstdc++ copies here that do not overlap
    void
    SetUpCareer() {
  SetUpBenchGalaxy(false);
  Player[TPlayerRecord::Profession] = 3;
  Player[TPlayerRecord::Faction] = 1;
  Player[TPlayerRecord::Rank] = 3;
  Player[TPlayerRecord::CampaignRibbons] = 6;
  Player[TPlayerRecord::PilotWings] = 2;
  Player[TPlayerRecord::SilverStar] = 1;
  for (int node : {1, 2, 3}) LearnSkill(GetSkillTree(3)[node]);
  PromotionAward& a = PromotionScreenContent;
  a = PromotionAward{};
  a.heading = "For your honorable service the Federation high command promotes you to:";
  a.award = GetRankTitle(1, 3);
  a.awardLine2 = "(" + GetRankAbbreviation(1, 3) + ")";
  a.citation = "Congratulations!";
  a.background = AwardBackground(1);
  a.picture = "uni-fed-1stLt-shoulder.jpg";
}
KV_STRING_COPY_WARNINGS_ON

void BM_FirstShowingSkillTree(benchmark::State& state, bool viewOnly) {
  bench::UseBuildArt();
  SetUpCareer();
  CreateForms();
  for (auto _ : state) {
    bench::ColdScreens(state, skillTreeScreen);
    SkillTreeViewOnly = viewOnly ? 1 : 0;
    BuildSkillTree();
    skillTreeScreen->PopupPanel.Hide();
    skillTreeScreen->Show();
    bench::PaintFrame(*skillTreeScreen);
  }
  SkillTreeViewOnly = 0;
  skillTreeScreen->Hide();
}
BENCHMARK_CAPTURE(BM_FirstShowingSkillTree, choose, false)
    ->Name("BM_FirstShowing/SkillTreeChoose")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstShowingSkillTree, view, true)
    ->Name("BM_FirstShowing/SkillTreeView")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The level-up's showing: the uniform composed, the award filled, shown, painted.
void BM_FirstShowingPromotion(benchmark::State& state) {
  bench::UseBuildArt();
  SetUpCareer();
  CreateForms();
  for (auto _ : state) {
    bench::ColdScreens(state, promotionScreen);
    UpdatePromotionUniformPictures();
    promotionScreen->ShowAward();
    promotionScreen->Show();
    bench::PaintFrame(*promotionScreen);
  }
  promotionScreen->Hide();
}
BENCHMARK(BM_FirstShowingPromotion)
    ->Name("BM_FirstShowing/Promotion")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// The composition rule alone, for an admiral with the award bar and a lieutenant.
void BM_DressUniformComposition(benchmark::State& state) {
  TDataRow player{};
  player[TPlayerRecord::Faction] = 3;
  player[TPlayerRecord::CampaignRibbons] = 9;
  player[TPlayerRecord::PilotWings] = 3;
  player[TPlayerRecord::SilverStar] = 1;
  int rank = 0;
  for (auto _ : state) {
    player[TPlayerRecord::Rank] = rank++ % 2 == 0 ? 7 : 4;
    DressUniform u = ComposeDressUniform(player);
    benchmark::DoNotOptimize(u);
  }
}
BENCHMARK(BM_DressUniformComposition)->Unit(benchmark::kMicrosecond);

void BM_SkillTreeFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithBackdrop(state, 543, 488, "LevelUpScreen_01.jpg");
}
BENCHMARK(BM_SkillTreeFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_PromotionFirstShowingBaseline(benchmark::State& state) {
  bench::BareFormWithBackdrop(state, 650, 409, "PromotionScreen_03.jpg");
}
BENCHMARK(BM_PromotionFirstShowingBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

const bench::MoreFigurePairs figures{{
    {"skill tree's first showing to choose, cold", "BM_FirstShowing/SkillTreeChoose", "", 16.0},
    {"  beside a bare form of its size with its backdrop", "BM_FirstShowing/SkillTreeChoose",
     "BM_SkillTreeFirstShowingBaseline", 0},
    {"skill tree's first showing to view, cold", "BM_FirstShowing/SkillTreeView", "", 16.0},
    {"promotion's first showing with uniform, cold", "BM_FirstShowing/Promotion", "", 16.0},
    {"  beside a bare form of its size with its backdrop", "BM_FirstShowing/Promotion",
     "BM_PromotionFirstShowingBaseline", 0},
    {"dress uniform's composition (budget)", "BM_DressUniformComposition", "", 1.0},
}};

}  // namespace
