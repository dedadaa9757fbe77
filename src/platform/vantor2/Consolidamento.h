#pragma once
// Strengthening types (jackets, FRP, steel straps, floor strengthening) kept by
// the strengthening-type editor the model owns.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/MappaImmagine.h"

namespace vantor2 {

// Kinds of strengthening type (`Consolidamento_Tipi`).
enum Consolidamento_Tipi : uint8_t {
    ctResineAumentoPortanza = 12,   // resin injected into the soil under a foundation
    ctAllargamentoSezione = 13,     // enlargement of a foundation-beam section
    ctAllargamentoPilastro = 15,    // column jacketing
    ctRinforzoInferioreTrave = 16,  // bottom strengthening of a beam
    ctAllargamentoTrave = 17,       // beam enlargement
    ctRinforzoTrave = 18,           // beam strengthening
    ctNervaturaTraveASpessore = 19, // rib under a flat beam
};

// 4,400 bytes; a record of all zeros means "no strengthening". Kinds 20, 21
// and 22 are floor strengthenings. The jackets and enlargements (kinds 12
// to 19) keep their dimensions in R1..R4 and their bars in B1..B11; what each
// parameter holds depends on the kind (the report's tables say it).
struct Consolidamento_Record {
    static constexpr std::size_t Dimensione = 4400;
    static constexpr int MaxStrati = 50;
    std::string Nome;          // 0, ShortString[50]
    int32_t Id = 0;            // 51
    uint8_t NumMatCls = 0;     // 55
    uint8_t NumMatAcc = 0;     // 56
    uint8_t TipoFibra = 0;     // 57
    uint8_t NumStrati = 0;     // 58
    uint8_t Disposizione = 0;  // 59
    uint8_t Ancoraggio = 0;    // 60
    uint8_t Byte7 = 0;         // 61, the seventh data byte (floor kind 22: the topping mesh steel's number)
    float Spessore = 0;        // 96 (cm)
    float Larghezza = 0;       // 100 (cm)
    float Passo = 0;           // 104 (cm)
    float ModuloElastico = 0;  // 108 (daN/cm²)
    double AreaResistente = 0; // 1192 (cm²)
    uint8_t Tipo = 0;          // 4392
    // Kinds 15 to 19.
    vantor::TArrayChk<float, 1, 4> R{};    // 112..124 (cm)
    vantor::TArrayChk<uint8_t, 1, 11> B{}; // 128..138 (mm, counts, cm)
    uint8_t ArmaturaInterna = 0;           // 139, kind 15: additional inner bars
    // Kind 13: upper and lower longitudinal bars, their diameter, the
    // stirrup-holders' diameter, side bars and their diameter, stirrups' diameter.
    vantor::TArrayChk<uint8_t, 1, 7> BarreAllargamento{}; // 140..146
    uint8_t TipoCollegamento = 0;          // 147: 1 concrete beams, 2 steel beams, 3 through bars
    uint8_t RinforzoSoloAli = 0;           // 148
    uint8_t ArmTrasvAli = 0;               // 149
    int32_t InterasseMaxCollegamenti = 0;  // 150 (cm)
    double BaseSx = 0, BaseDx = 0, AltezzaAllargamento = 0; // 160, 168, 176 (cm)
    // Per stratum n = 1..50 (kind 12: design increments of Nspt, qc, friction
    // angle, C, Cu, E, G, Eed; kind 13: the stirrup spacing in entry 1 of the second).
    vantor::TArrayChk<vantor::TArrayChk<double, 1, MaxStrati>, 1, 8> Doub{}; // 184 (1, 2), 1200 (3..8)

    template <class M>
    void Mappa(M& m)
    {
        m(0, Stringa(Nome, 50)); m(51, Id); m(55, NumMatCls); m(56, NumMatAcc); m(57, TipoFibra); m(58, NumStrati);
        m(59, Disposizione); m(60, Ancoraggio); m(61, Byte7); m(96, Spessore); m(100, Larghezza); m(104, Passo);
        m(108, ModuloElastico); m(1192, AreaResistente); m(4392, Tipo);
        for (int i = 1; i <= 4; ++i) m(108 + 4 * static_cast<std::size_t>(i), R[i]);
        for (int i = 1; i <= 11; ++i) m(127 + static_cast<std::size_t>(i), B[i]);
        m(139, ArmaturaInterna);
        for (int i = 1; i <= 7; ++i) m(139 + static_cast<std::size_t>(i), BarreAllargamento[i]);
        m(147, TipoCollegamento); m(148, RinforzoSoloAli); m(149, ArmTrasvAli); m(150, InterasseMaxCollegamenti);
        m(160, BaseSx); m(168, BaseDx); m(176, AltezzaAllargamento);
        for (int k = 1; k <= 8; ++k) {
            const std::size_t base = k <= 2 ? 184 + 400 * static_cast<std::size_t>(k - 1) : 1200 + 400 * static_cast<std::size_t>(k - 3);
            for (int n = 1; n <= MaxStrati; ++n) m(base + 8 * static_cast<std::size_t>(n - 1), Doub[k][n]);
        }
    }
    // Increment k (1..8) of stratum n (1..50); a range error outside.
    double Get__mDoub_i(int k, int n) const { return Doub[k][n]; }
    double Get__mDoub_i_1(int n) const { return Doub[1][n]; }
    double Get__mDoub_i_2(int n) const { return Doub[2][n]; }
    double Get__mDoub_i_3(int n) const { return Doub[3][n]; }
    double Get__mDoub_i_4(int n) const { return Doub[4][n]; }
    double Get__mDoub_i_5(int n) const { return Doub[5][n]; }
    double Get__mDoub_i_6(int n) const { return Doub[6][n]; }
    double Get__mDoub_i_7(int n) const { return Doub[7][n]; }
    double Get__mDoub_i_8(int n) const { return Doub[8][n]; }
    bool Vuoto() const { return *this == Consolidamento_Record{}; }
    bool EConsolidamentoSolaio() const { return Tipo >= 20 && Tipo <= 22; }
    std::string get_Testo1() const { return Nome; }
    bool operator==(const Consolidamento_Record&) const = default;
};

class TForm_Editor_Tipologie_Consolidamento {
public:
    // Types indexed from 0, as the callers walk them.
    int Conta() const { return static_cast<int>(tipi_.size()); }
    const Consolidamento_Record& Tipo(int i) const;
    int Aggiungi(const Consolidamento_Record& r);
    void Modifica(int i, const Consolidamento_Record& r);
    void Clear() { tipi_.clear(); }
    int GetMatClsCons(int i) const { return Tipo(i).NumMatCls; }
    int GetMatAccArmCons(int i) const { return Tipo(i).NumMatAcc; }
    void salvaStream(vantor::TFlusso& f) const;
    void leggeStream(vantor::TFlusso& f);
    bool operator==(const TForm_Editor_Tipologie_Consolidamento&) const = default;

private:
    std::vector<Consolidamento_Record> tipi_;
};

} // namespace vantor2
