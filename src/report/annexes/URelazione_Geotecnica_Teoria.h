#pragma once
// The bearing-capacity theory of shallow foundations as the report states
// it: the expression of the limit load of the method the check preferences
// name, the meaning of its symbols and, in the detailed layout, the values
// of its factors, the seismic factors and the limit load. The text is
// composed only: every value is printed as the caller passes it.
#include <cstdint>
#include <string>
#include <vector>

namespace report {

// What one theory text is printed for.
//
// `Metodo` is the preferences' method + 1: 1 Terzaghi, 2 Meyerhof, 3 Vesic,
// 4 Brinch Hansen, 5 NSPT, 6 Qc(Schmertmann), 7 Qc(Terzaghi), 8 and 9 the
// rock methods; any other code prints nothing (EN 1997-1 Annex D has no
// text of its own). `FormaFondazione` 1, 2 or 4 a footing of shorter side
// B, 3 a circular one; another value prints no expression. Depths in cm,
// pressures in daN/cm².
struct TTeoriaPortanzaArg {
    uint8_t Metodo = 0;
    bool Falda = false;
    uint8_t FormaFondazione = 2;
    float ProfFalda = 0, ProfPianoPosa = 0;
    float Nc = 0, Nq = 0, Ng = 0;
    float Sc = 0, Sq = 0, Sg = 0;
    float Dc = 0, Dq = 0, Dg = 0;
    float Ic = 0, Iq = 0, Ig = 0;
    float Gc = 0, Gq = 0, Gg = 0;
    float Bc = 0, Bq = 0, Bg = 0;
    float InclinazioneCarico = 0;  // 0: vertical load (read by Meyerhof's text only)
    float BRidotta = 0;            // B´, printed by Meyerhof's text only
    float CoeffSicurezza = 0, QLim = 0, QLimD = 0;
    float Zc = 0, Zq = 0, Zg = 0;  // inertial effect in the foundation
    float eg = 0, egi = 0;         // kinematic effect of the subsoil
    bool EffettoInerziale = false, EffettoCinematico = false;
    // Theory only: no values, the character size left alone, a tab in the
    // "Dove: " line of the footing of side B.
    bool SoloTeoria = true;
    std::string NomeFont = "Times New Roman";
    bool StampaFormule = true;
    int Combinazione = 2;  // 1 "A1+M1+R1", any other "A1+M1+R3"
};

// The control word that gives back the body font of a font code (the
// writer's Arial, Courier New or Times New Roman word); "" for another code.
std::string PrefissoFontCodice(const std::string& codice);

// Writes the theory of one method at the current position of the open
// document.
void StampaTeoriaCapacitaPortante(const TTeoriaPortanzaArg& a);

// The lines of the seismic factors of the values block: the inertial
// factors (Paolucci-Pecker) and, for the general formulas (methods 1 to 4),
// the kinematic ones.
void StampaFattoriSismiciPortanza(uint8_t Metodo, bool EffettoInerziale, bool EffettoCinematico, float Zc, float Zq,
                                  float Zg, float eg, float egi, const std::string& NomeFont);

// The stratigraphic case (0 to 18) of a footing position for the method of
// the check preferences: which variant of the theory text applies.
uint8_t CasoStratigrafico(bool Falda, float ProfFalda, float ProfPianoPosa, float InclinazioneCarico);

// The theory text of the case of one position, the first time the case is
// met (`Stampati`, one flag per case, grows as needed and is updated).
// `Filo` is not read.
void StampaTeoriaPortanzaColonna(int Filo, bool Falda, float ProfFalda, float ProfPianoPosa, float InclinazioneCarico,
                                 std::vector<bool>& Stampati);

} // namespace report
