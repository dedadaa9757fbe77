#pragma once
// Small helpers of the panel checks and of the result summaries.
#include <array>
#include <string>
#include <vector>

#include "checkdata/walls/UPreparaXlam.h"
#include "modules/xelpa/Xelpa_Tipi.h"

namespace xelpa {

// Σ c_j·SG_j over the base actions of a node (c_j of base action j).
TSforziGeneralizzati CombinaSollecitazioniNodo(const std::vector<TSforziGeneralizzati>& perAzione,
                                               const std::vector<float>& coefficienti);
// Largest and smallest value of one stress component over every layer and
// station (from -1e12 and 1e13 on an empty section).
void EstremiTensione(const TTensioniSezione& t, TComponentiTensioniInterne c, double& massimo, double& minimo);
// Largest |value| of one component over every layer and station, 0 for an
// empty section.
double MassimoAssolutoTensione(const TTensioniSezione& t, TComponentiTensioniInterne c);
// The code's partial factor of the timber, solid and glued laminated, as
// the general data show it (`normativa` 0 D.M. 2008, 1 Eurocode 5, 2 D.M.
// 2018): NTC 2008 and NTC 2018 Tab. 4.4.III 1.50 and 1.45, EN 1995-1-1
// Table 2.3 1.30 and 1.25.
std::array<double, 2> GammaMNormaXlam(int normativa);
// The description of a service class (1 to 3) as the general data show it
// (NTC 2018 §4.4.5, EN 1995-1-1 2.3.1.3); empty for any other class.
std::string Def_ClasseServizio(int classe);
// The caption followed by dots up to `larghezza` characters.
std::string RiempiPuntini(const std::string& s, std::size_t larghezza);

// The lines of the summary of one outcome, as the report writes them:
// caption, verdict, governing node and combination, utilisation, safety
// factor, kind, k_mod (`kmod` < 0: none) and the terms. Numbers with two
// decimals; a utilisation of 0 has no finite safety factor and says so.
std::vector<std::string> RigheRiepilogoVerifica(const TRiepilogoVerifica& r, double kmod);

// Where the restraint symbols of a side from `a` to `b` stand, `passo` apart
// at most: n = trunc(L / passo) equal parts and n + 1 symbols, the last on
// `b`; one symbol on `a` when the side is shorter than `passo`.
std::vector<checkdata::TPuntoPiano> PuntiVincoliLato(const checkdata::TPuntoPiano& a, const checkdata::TPuntoPiano& b,
                                                      double passo);
// The side's direction in degrees, 0 to 180: arccos((xb − xa) / L), the
// sense along y not told apart (a restraint symbol looks the same either way).
double AngoloVincoliLato(const checkdata::TPuntoPiano& a, const checkdata::TPuntoPiano& b);

} // namespace xelpa
