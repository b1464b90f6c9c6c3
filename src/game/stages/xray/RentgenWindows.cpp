/*
 * Holds the poses for the three bone windows and hands them to RentgenWindow, which does all the
 * work. A piece goes from its start to its end, and a swelling from hurt to healed. The tables are
 * constants that live as long as the program, which the base class needs, as it keeps only a
 * reference and a span. A row's place in its table also picks the texture.
 */
#include "game/stages/xray/RentgenWindows.h"

namespace game {

namespace {

// Healing moves and shrinks a swelling at once: the first goes from x -162.94 to -54.28 while its
// scale falls from 0.55 to 0.45.
constexpr RentgenWindow::Limb kForearm{
    .pose = {-169.02, 119.75, -0.63, 0.55},
    .swellings = {
        {.hurt = {-162.94, 119.28, -0.63, 0.55}, .healed = {-54.28, 156.43, -0.63, 0.45}},
        {.hurt = {-168.15, 148.32, -0.68, 0.55}, .healed = {-165.84, 187.84, -0.65, 0.52}},
    }};

constexpr RentgenWindow::Limb kShin{
    .pose = {-18.08, -5.41, 0, 0.55},
    .swellings = {
        {.hurt = {214.69, 5.37, 0, 0.55}, .healed = {166.41, -6.35, 0, 0.55}},
        {.hurt = {77.81, 5.82, 0, 0.55}, .healed = {110.62, 7.23, 0.03, 0.55}},
    }};

// The ends are all turned by -0.61 to -0.65, close to the forearm's own -0.63, so a new pose for
// the limb needs new ends too.
constexpr RentgenWindow::Piece kGirlPieces[] = {
    {.start = Pose{190.16, 180.31, -0.97}, .end = {170.01, 222.5, -0.64}},
    {.start = Pose{243.12, 251.13, -0.05}, .end = {222.96, 281.6, -0.64}},
    {.start = Pose{299.7, 318.63, -1.2}, .end = {268.29, 345.81, -0.63}},
    {.start = Pose{321.12, 376.13, -1.11}, .end = {309.4, 400.04, -0.62}},
    {.start = Pose{260.03, 450.12, -0.92}, .end = {269.87, 416.84, -0.61}},
    {.start = Pose{178.16, 367.59, -0.02}, .end = {206.75, 333.84, -0.62}},
    {.start = Pose{121.31, 292.26, -0.37}, .end = {151.31, 255.69, -0.65}},
};

// The ends are the girl's, row by row, so a change there moves both. The last three rows have no
// start, which leaves four pieces to place.
constexpr RentgenWindow::Piece kBoyPieces[] = {
    {.start = Pose{293.29, 309.21, 0}, .end = kGirlPieces[0].end},
    {.start = Pose{333.12, 367.38, -0.09}, .end = kGirlPieces[1].end},
    {.start = Pose{183.73, 179.32, -0.76}, .end = kGirlPieces[2].end},
    {.start = Pose{236.74, 240.19, -0.98}, .end = kGirlPieces[3].end},
    {.end = kGirlPieces[4].end},
    {.end = kGirlPieces[5].end},
    {.end = kGirlPieces[6].end},
};

constexpr RentgenWindow::Piece kAfroPieces[] = {
    {.start = Pose{121.72, 100.62, 0.32}, .end = {167.19, 164.37, 0.01}},
    {.start = Pose{157.15, 270.16, -0.28}, .end = {182.93, 319.38, 0}},
    {.start = Pose{224.7, 77.22, 0.74}, .end = {206.89, 139.1, 0.01}},
    {.start = Pose{262.06, 218.16, -0.34}, .end = {216.59, 242.54, 0}},
    {.start = Pose{245.03, 354.96, 0.58}, .end = {221.59, 339.49, 0}},
};

}  // namespace

RentgenWindow1::RentgenWindow1() : RentgenWindow(kForearm, kGirlPieces, Grip::WhereTaken) {}

RentgenWindow2::RentgenWindow2() : RentgenWindow(kForearm, kBoyPieces, Grip::WhereTaken) {}

RentgenWindow3::RentgenWindow3() : RentgenWindow(kShin, kAfroPieces, Grip::AboveFinger) {}

}  // namespace game
