#pragma once
// The seismic concrete walls of the DORAR.CA filing, design forces and
// resistances ("F4_CLS_PAR_VER"): one row per concrete wall of the newer
// procedure that resists the earthquake, from the first element of its
// ultimate results (its base section): the largest axial force and
// in-plane moment of the base envelope, the section's design shear and its
// resisting shear and moment. The rows do not depend on the frames' common
// grid line; a wall of a chosen frame names itself as the reference and
// takes the frame's direction, any other its plan direction.
//
// The shear resistance written is the one the check judged the wall by
// (the least of the stirrups' and the struts'), not the struts' alone.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dorarca {

struct TFiliTelai;

// 1 along frame 1's direction (plan angle within 22.5 degrees of 0 or 180,
// bounds included), 2 along the other (within 22.5 degrees of 90 or 270),
// 0 otherwise; `telaio` 1 or 2 for a wall of a chosen frame, which takes
// that frame's number whatever its angle.
int DirezioneParete(double xi, double yi, double xf, double yf, int telaio);

// One row (daN, daN*cm).
struct TParetePerVerifica {
    int Id = 0;       // record index + 1
    int Telaio = 0;   // 1 or 2: the wall lies on that chosen frame
    double Xi = 0, Yi = 0, Xf = 0, Yf = 0;
    double NSdMax = 0, MSdMax = 0; // compression positive
    double VSd = 0, VRd = 0, MRd = 0;
};
std::vector<std::string> TabellaVerifichePareti(const std::vector<TParetePerVerifica>& pareti);

// The walls of the working file's ".Pareti" (none without it), frames by
// their grid lines: a wall whose two lines are both on a frame's.
std::vector<TParetePerVerifica> LeggiParetiPerVerifica(const TFiliTelai& telai);

void ScriviTabellaVerifichePareti(const TFiliTelai& telai, const std::filesystem::path& cartella,
                                  std::vector<std::string>& log);

} // namespace dorarca
