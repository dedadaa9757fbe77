#pragma once
// Input of the diagonal-reinforcement design of a coupling beam, the floor
// module's codes of a user action, and the texts that describe the
// materials of a material number in drawing title blocks.
#include <array>
#include <cstdint>
#include <string>

#include "platform/vantor2/Materiali.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace checkdata {

struct TCampata;
struct TPreferenzeVerifiche;

// Output of the coupling-beam check as the span keeps it (68 bytes): the
// values the design reads, each in the type the check writes it (the four
// bytes at 40, 60, 48, 28 and 32 are singles: sin α, the spacings of the
// cage hoops and of the skin stirrups, the cage width and depth).
struct TDatiOutTraveAcc {
    static constexpr std::size_t Dimensione = 68;
    float Valore40 = 0;
    std::array<uint8_t, 3> Byte52{};
    float Valore60 = 0;
    uint8_t Byte64 = 0, Byte44 = 0;
    std::array<float, 3> Valori48_28_32{};
    static TDatiOutTraveAcc Leggi(const uint8_t* p);
    bool operator==(const TDatiOutTraveAcc&) const = default;
};

struct TDatiTraveAccoppiamento {
    uint8_t UltimoPiano = 0;
    float LungParSx = 0, LungParDx = 0;
    float ValoreSezione1 = 0, ValoreSezione2 = 0; // the rectangle's width and depth (D1, D2)
    float LuceNetta = 0;
    float ValoreForma = 0;                        // single at byte 44 of the ultimate section record
    // Of the first section entry: top and bottom diameter, top and bottom
    // count, skin-bar diameter (its bytes 27, 26, 23, 22, 60).
    std::array<uint8_t, 5> DisposizioneBarre{};
    vantor2::TMaterAcciaioArmature AcciaioLongitudinale, AcciaioTrasversale;
    vantor2::TMaterCls Calcestruzzo;
    int32_t Ni = 0, Nf = 0;
    float QuotaIniziale = 0;
    vantor::TNormativa Normativa = vantor::TNormativa::Norm0;
    uint8_t OpzionePiano1 = 0, OpzionePiano2 = 0;
    TDatiOutTraveAcc Verifica;
    std::string NomePiano;
};

// The walls a coupling beam (`asta`, global member number) frames into:
// the plan lengths of the concrete walls in line with it that meet its
// start and its end (0 where none), and whether it lies on the top storey
// of its walls: it does unless a wall stands on both its end lines on a
// storey above (a storey where the column on that line has no height is
// passed over). The top-storey beam carries its diagonals' laps into the
// walls below.
struct TPareteEstremiTraveAcc {
    float LungParSx = 0, LungParDx = 0;
    bool UltimoPiano = true;
};
TPareteEstremiTraveAcc PareteEstremiTraveAccoppiamento(const nubrel::TInputMovra& m, int asta);
// Writes them into the span's coupling-beam block.
void ImpostaPareteEstremiTraveAccoppiamento(const nubrel::TInputMovra& m, int asta, TCampata& c);

// Fills the design input from the span. `lucePiena`: the model's option
// that takes the full span length as the clear length.
void PreparaDatiCampataPerArmature(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TCampata& c,
                                   bool lucePiena, TDatiTraveAccoppiamento& out);

// The floor module's load type of user action `azione` (numbered after the
// model's fixed actions): categories 1..5 give 0, 5, 1, 2, 4, any other 14.
uint8_t ConvertiTipoAzioneUtente(int azione, const nubrel::TInputMovra& m);
// Timber duration class (0..4) of user action `azione`; any other stored
// value raises "Routine Converti_TDurataAzioneUtente_In_TIMB_DutataAz: caso
// non previsto".
uint8_t Converti_TDurataAzioneUtente_In_TIMB_DutataAz(int azione, const nubrel::TInputMovra& m);

// Title-block texts of material number `n` (1..10).
void DescrizioneClasseCalcestruzzo(const nubrel::TInputMovra& m, int n, std::string& testo);
// A concrete without a grade name is the user's: "Rck Utente fck   250 [daN/cmq]".
void DescrizioneCalcestruzzo(const nubrel::TInputMovra& m, int n, std::string& testo);
void DescrizioneTipoAcciaioArmatura(const nubrel::TInputMovra& m, int n, std::string& testo);
// A user steel (one that is not B450C, B450A or FeB44k) adds "  fyk %6.0f [daN/cmq]".
void DescrizioneAcciaioArmatura(const nubrel::TInputMovra& m, int n, std::string& testo);
// Structural steel: the 1996 code's name, or the product standard and
// grade under the European and later Italian codes.
void DescrizioneTipoAcciaioCarpenteria(const nubrel::TInputMovra& m, int n, std::string& testo);
void DescrizioneAcciaioCarpenteria(const nubrel::TInputMovra& m, int n, std::string& testo);
// Empty under codes other than 3, 5 and 6.
// Timber under the European and later Italian codes: its standard and
// strength class; empty under the others.
void DescrizioneTipoLegno(const nubrel::TInputMovra& m, int n, std::string& testo);
void DescrizioneLegno(const nubrel::TInputMovra& m, int n, std::string& testo);

} // namespace checkdata
