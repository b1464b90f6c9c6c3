/*
 * Keeps the look of each expression in a constant table and finds a row by its name. A row joins a
 * mouth with its voice, a lid frame for either eye and the number of a brow pose, which is looked
 * up in a second table. The face's parts each search for the same name and take only their own
 * share of the row. Fields that a row leaves out take the defaults of `Expression`: the "neutrali"
 * mouth at {0, 11, 0} without a voice, both lids at rest and brow pose 2.
 */
#include "game/patient/face/Emotions.h"

#include <algorithm>

namespace game::Emotions {

namespace {

constexpr Voice kLaugh{.sound = "P_reakcijos_juokas", .once = true};
// `eSypsosi` uses this voice whole. `eValoAusis` takes only its sound and sets a level of 0.7, no
// delay and `once` itself, while `eSypsosi2` names the same sound but leaves `once` false.
constexpr Voice kGiggle{.sound = "P_reakcijos_kikenimas", .once = true};
// Shared by `eNo` and `eNoUzsimerkusi`, which differ only in their lids: at rest in the first,
// `kHappy` in the second.
constexpr Voice kNo{.sound = "P_reakcijos_ne_a", .once = true};

// clang-format off
constexpr Expression kExpressions[] = {
    // name                      mouth: picture, {x, y, rotation}, voice                             lids             brows
    {NEAUTRAL},
    {E_SYPSENA,                 {"sypsena",             {0, 0, 0},       kLaugh},                     kHappy, kHappy,   7},
    {kThankYou,                 {"sypsosi_po_veiksmo",  {0, 10, 0},      {"P_reakcijos_thank_you"}},  kAtRest, kAtRest, 8},
    {"sThankYou"},
    {"eSypsosi",                {"sypsosi",             {0, 15, 0},      kGiggle},                    kHappy, kHappy,   8},
    {"eSypsosi2",               {"sypsosi2",            {0, 15, 0},      {"P_reakcijos_kikenimas"}},  kHappy, kHappy,   8},
    {"Bendra_pradine"},

    // Surprise and small exclamations.
    {"eNustebusi",              {"nustebusi",           {0, 15, 0},      {"tova_emocijos_09_E_NUSTEBUSI"}}, kWide, kWide, 8},
    {"eNustebusiTeigiamai",     {"nustebusi_teigiamai", {0, 15, 0},      {"Pipete_paimti_emocija"}},  kAtRest, kAtRest, 8},
    {"syosena_nustebusi",       {"sypsena_nustebusi",   {20, 15, -0.3},  {"P_reakcijos_06"}},         kAtRest, kAtRest, 3},
    {"eJaustukasOi",            {"oi",                  {0, 16, 0},      {"P_reakcijos_01"}},         kWide, kAtRest,   10},
    {"eJaustukasUps",           {"ups",                 {0, 22, 0},      {"P_reakcijos_02"}},         kAtRest, kAtRest, 11},
    {"eJaustukasAuch",          {"auch",                {9, 11, -0.16},  {"P_reakcijos_03"}},         kAtRest, kWide,   8},
    {"eJaustukasEue",           {"eue",                 {17, 26, -0.28}, {"P_reakcijos_04"}},         kAtRest, kAtRest, 9},
    {"eJaustukasIui",           {"nustebusi2",          {-15, 15, 0},    {"P_reakcijos_01"}}},
    {"eJaustukasOoo",           {"krapsto_ausi",        {9, 11, -0.16},  {"P_reakcijos_02"}}},
    {"suglumus",                {"suglumus",            {10, 15, -0.1}},                              kAtRest, kAtRest, 6},

    // No, and sadness.
    {"eNo",                     {"nepatenkinta",        {0, 15, 0},      kNo},                        kAtRest, kAtRest, 14},
    {"eNoUzsimerkusi",          {"nepatenkinta",        {0, 15, 0},      kNo},                        kHappy, kHappy,   14},
    {"eUzsimerkusi",            {},                                                                   kHappy, kHappy,   14},
    {"liudna",                  {"liudna",              {0, 15, 0}},                                  kAtRest, kAtRest, 1},
    {"N_Pradine_liudna",        {"liudna",              {9, 11, 0}},                                  kAtRest, kAtRest, 13},
    {" N_Pradine_liudna_brown", {},                                                                   kAtRest, kAtRest, 12},
    {"eLiudnaCry",              {"liudna",              {0, 15, 0}},                                  kAtRest, kAtRest, 12},
    {"eLiudnaCry2",             {"verkia",              {0, 15, 0}},                                  kSqueezed, kSqueezed, 13},
    {"N_Pradine_raksciu",       {"oi",                  {9, 11, 0},      {"rakstis_pradine", 0.5}}},
    {"Rentgenas_pradine",       {"auch",                {9, 16, -0.16},  {"gipsas_pradine", 1, 0.1}}},

    // Ears.
    {"eKrapstoAusiK",           {"krapsto_ausi",        {20, 20, -0.1}},                              kAtRest, kWide,   4},
    {"eKrapstoAusiD",           {"krapsto_ausi",        {-20, 20, 0.1}},                              kWide, kAtRest,   5},
    {"eLiudnaAusys",            {"suglumus",            {10, 15, -0.1}},                              kAtRest, kAtRest, 8},
    {"eValoAusis",              {"sypsosi",             {0, 15, 0},      {kGiggle.sound, 0.7, 0, true}}, kHappy, kHappy, 8},
    {N_Lasina_i_ausi},
    {"traukia_gryba"},

    // The cold.
    {"eSalta",                  {"tremor",              {-3, 15, 0}}},
    {"eGeria",                  {"drink",               {0, 20, 0}},                                  kWide, kWide,     1},
    {"adsidusta",               {"eue",                 {0, 15, 0},      {"atsidusta", 1, 0.2}},      kAtRest, kAtRest, 1},
    {"ePuciaNosi",              {"nepatenkinta",        {0, 15, 0},      {"Pucia_nosi_1"}}},
    {"N_Purskia_i_nosi",        {},                                                                   kHappy, kHappy,   14},
    {"PURSKIA_I_BURNA",         {},                                                                   kHappy, kHappy,   2},
    {"sneeze"},
    {"ciaudi_issizioja",        {"auch",                {9, 16, -0.16},  {"aa"}}},
    {"ciaudi",                  {"nustebusi",           {0, 15, 0},      {"pchy", 1, 0.2}}},

    // At the dentist's.
    {"N_Pradine_dantys",        {"krapsto_ausi",        {-20, 20, 0.1}},                              kWide, kAtRest,   5},
    {"DEmotionNeutral",         {},                                                                   kHappy, kHappy,   6},
    {"D_SUSIRAUKUSI",           {},                                                                   kHappy, kHappy,   2},
    {"D_LINKSMA",               {},                                                                   kWide, kWide,     3},
    {"N_Grezia_danti",          {},                                                                   kHappy, kHappy,   14},
    {"eGreziaDanti",            {},                                                                   kLidStays, kLidStays, kBrowsStay},
};

// The expressions refer to these rows by position, counted from 1, so a row put in the middle
// would shift the brows of every expression that uses a later number. Places are in the space of
// `EyeBrows`, which is scaled by 0.6: an x of 94 ends up 56.4 units from its middle. Many poses
// are symmetrical, but 4 and 5 are mirror images of each other, for the two sides of ear
// scratching, and 13 and 14 differ only in the clip frame.
constexpr Brows kBrowPoses[] = {
    // left: rotation, x, y, frame    right
    {{-0.43, -74, 5, 12},      {0.43, 74, 5, 12}},      // 1
    {{-0.15, -94, -5, 0},      {0.15, 94, -5, 0}},      // 2
    {{-0.53, -94, -5, 14},     {0.55, 89, -17, 0}},     // 3
    {{-0.23, -74, 5, 12},      {0.55, 89, -17, 0}},     // 4
    {{-0.55, -89, -17, 0},     {0.23, 74, 5, 12}},      // 5
    {{-0.41, -92, -7, 0},      {0.41, 92, -7, 0}},      // 6
    {{-0.33, -101, 16.84, 0},  {0.33, 101, 16.84, 0}},  // 7
    {{-0.34, -88, -17, 0},     {0.34, 88, -17, 0}},     // 8
    {{-0.39, -90, -7.4, 14},   {0.31, 86, -4.93, 0}},   // 9
    {{-0.39, -90, 3.56, 14},   {0.06, 88, 4.93, 0}},    // 10
    {{-0.48, -89, 0, 0},       {0.7, 92, 2.19, 14}},    // 11
    {{-0.3, -90, -10, 3},      {0.3, 90, -10, 3}},      // 12
    {{-0.3, -85, 20, 12},      {0.3, 85, 20, 12}},      // 13
    {{-0.3, -85, 20, 14},      {0.3, 85, 20, 14}},      // 14
};
// clang-format on

}  // namespace

// A view of the constant table, which lives as long as the program, so nothing is copied and the
// span may be kept.
std::span<const Expression> all() {
    return kExpressions;
}

// Searches from the top and stops at the first match, so a second row with the same name would
// never be reached. The reference points into the constant table and stays valid.
const Expression& find(std::string_view name) {
    const auto* found = std::ranges::find(kExpressions, name, &Expression::name);
    // The fallback is whatever stands first, so the `NEAUTRAL` row has to stay at the top. The row
    // returned then carries that name, not the one asked for.
    return found == std::end(kExpressions) ? kExpressions[0] : *found;
}

// `number` must be from 1 to 14: 1 gives the first row, 14 the last. `kBrowsStay` is 0 and has no
// row, so callers have to sort it out first, as `EyeBrows::takePose` does.
const Brows& browPose(int number) {
    return kBrowPoses[number - 1];
}

}  // namespace game::Emotions
