#pragma once
// What the "Opzioni calcolo molle" dialog shows and accepts, without the
// window: one line per strata column with the names of its layers as its
// hint, the mesh step of the piles within its range, and the choices as the
// options of the plinth-spring model.
#include <cstdint>
#include <string>
#include <vector>

#include "femprep/UPreparaDatiCalcolo_MollePlinti.h"
#include "platform/vantor2/Strati.h"

namespace femprep {

// The dialog's answers, as ShowModal reads and writes them back.
struct TScelteStratiPlinti {
    int NumCol = 0;                  // strata column, from 1; 0 none
    bool KH_TerrVariab = false;      // horizontal modulus varying with depth
    bool VincoloFissoFondo = false;  // fixed restraint at the bottom of the excavation
    float PassoMesh = 25.0f;         // mesh step of the piles (cm)
    uint8_t MetodoCalcolo = 0;       // 0 Bowles, 1 Chiarugi & Maia
};

struct TRigaColonnaStrati {
    std::string Nome;
    std::string Suggerimento; // the layer names joined by " - "
};

// The lines of the column list (the counts bounded by the record's room).
std::vector<TRigaColonnaStrati> RigheColonneStrati(const vantor2::TDatiStrati& d);

// The calculation methods, by index.
const std::vector<std::string>& MetodiCalcoloMolle();

// The variable-kh choice applies to Bowles's method only.
bool KhVariabileAbilitato(int metodo);

// Range of the mesh step (cm); 0 is accepted too (the model's default).
inline constexpr float PassoMeshMin = 10.0f, PassoMeshMax = 1000.0f;

// Reads the mesh step from its text (decimal point or comma). Empty string
// when it is valid, else the Italian message naming the field and range.
std::string LeggiPassoMesh(const std::string& testo, float& valore);

// Empty when the answers can be used for the spring model, else the
// Italian message of the first fault (the column, the method, the step).
// Without a chosen line the column the model keeps for the plinths'
// model (ColonnaFEM) is the one judged.
std::string ValidaScelteStratiPlinti(const TScelteStratiPlinti& s, const vantor2::TDatiStrati& d);

// The answers as options of the spring model (a zero step takes the
// default 25 cm).
TOpzioniMollePlinto OpzioniDaScelte(const TScelteStratiPlinti& s);

} // namespace femprep
