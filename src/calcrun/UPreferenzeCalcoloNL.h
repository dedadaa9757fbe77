#pragma once
// The non-linear part of the calculation preferences: which pushover
// analyses run (pattern, axis, sense, eccentricity sign and orthogonal
// action of each), the pattern scale, the joint checks on the gravity
// state, the push step and its end on the drop of the base shear, the fibre
// sizes, the hinge-length formula, the geometric transformations, and the
// bilinearisation and limit-state searches.
//
// The record lives in the calculation's preference file (the file that the
// assessment object is given with setNomeFilePreferenze): a small header and
// the fields one by one with explicit widths, so that a later version adds
// fields at the end and still reads the earlier files.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/vantor/Strutture.h"

namespace calcrun {

struct TPGA_PreferenzeCalcoloNL {
    // The analyses chosen by the user, in the order they run.
    std::vector<corlin::TDirAnalisiNL> Analisi = AnalisiPredefinite();
    bool VerificaNodiNL = false;
    uint8_t ScalaForzaRiferimento = 0; // 0: reference force 200, else 20 × this
    uint8_t SistemaMatriciNL = 0;      // 0 automatic, 1 and 2 the engine's other two systems
    bool ArrestoDecadimentoTaglio = true;
    uint8_t PercDecadimentoTaglio = 15;
    uint8_t UsaPassoSpostamento = 0;
    float PassoSpostamento = 0.5f; // cm
    bool CalcolaIrregolaritaPianta = false;
    uint8_t PercentualeOrtogonale = 30;
    bool TrasformazionePilastriNL = false, TrasformazioneTraviNL = false;
    // The stirrups confine the core (its ultimate strain by Kent and Park).
    bool ConfinamentoStaffeNL = true;
    bool ApplicaRinforziNL = true, ConfinamentoRinforziNL = true;
    uint8_t FormulaCernieraNL = 0;
    // Fibre sizes (cm) of sides shorter than 100 cm and of longer ones.
    double DimensioneFibra = 2.5, DimensioneFibraLunghi = 5;
    // Control point: 0 automatic, 1 storey with centre of mass, 2 nodes of a
    // storey, 3 chosen node. The run copies them from the general data.
    uint8_t TipoPuntoControllo = 0;
    int PianoControllo = 0, NodoControllo = 0;
    // Bilinearisation and limit-state checks (SLC, SLV, SLD, SLO).
    std::array<bool, 4> VerificaStati{true, true, true, true};
    std::array<bool, 4> RicercaPGA{true, true, true, true};
    double PGAInizio = 0.01, PGAFine = 2.0, PGAPasso = 0.01;
    std::array<double, 4> TRDomanda{975, 475, 50, 30};

    // The analyses to run under a design code: the chosen ones in their
    // order, without repeats; when none is chosen, the code's own set (see
    // AnalisiPredefinite).
    std::vector<corlin::TDirAnalisiNL> Esegui(vantor::TNormativa normativa) const;

    // The codes' set: a pattern of the first group (the static seismic
    // forces) and one of the second (the storey masses), each along ±X and
    // ±Y with both signs of the accidental eccentricity: 16 analyses.
    static std::vector<corlin::TDirAnalisiNL> AnalisiPredefinite();

    bool operator==(const TPGA_PreferenzeCalcoloNL&) const = default;
};

// Reads the record from a preference file; a file that does not exist gives
// the defaults. A damaged file, a value out of range or a newer version
// raises std::runtime_error with an Italian message; nothing is changed then.
TPGA_PreferenzeCalcoloNL LeggiPreferenzeCalcoloNL(const std::filesystem::path& file);
// Writes the record whole into a temporary file beside `file` and then
// renames it over `file`, so that a failed write leaves the old preferences.
void ScriviPreferenzeCalcoloNL(const std::filesystem::path& file, const TPGA_PreferenzeCalcoloNL& p);

} // namespace calcrun
