#pragma once
// Soil strata columns (up to 10 columns of up to 50 strata) and plinth types.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/MappaImmagine.h"

namespace vantor2 {

// One stratum: a 630-byte slot of the column record. Unit weights daN/m³,
// strengths and moduli daN/cm², thickness cm, angle degrees.
struct TStrato {
    static constexpr std::size_t Dimensione = 630;
    std::string Nome;                       // 0, ShortString[20]
    vantor::TArrayChk<float, 0, 12> Val{};  // 21, 25, ..., 69
    uint8_t Simbolo = 0;                    // 74, soil symbol 0..13
    // Read by the earth thrust on retaining walls: the layer lies in the
    // water table (73), the soil-wall friction angle δ (78) and the
    // inclination β of the ground surface (90), degrees. Files written
    // before these values hold zero there: a dry layer, a smooth wall and a
    // level ground, which is how the thrust was computed before.
    bool Falda = false;                     // 73
    float Delta = 0;                        // 78
    float Beta = 0;                         // 90
    // The stratum's description as the user typed it, in twelve lines of up
    // to 40 characters (94, 135, ..., 545, ShortString[40] each), joined
    // without separator where it is printed. Older files hold empty lines.
    static constexpr int RigheDescrizione = 12;
    static constexpr int CaratteriRigaDescrizione = 40;
    vantor::TArrayChk<std::string, 1, RigheDescrizione> Descrizione{};
    // Slot order of the stored column record: Sp 21, Ps 25, Psfalda 29, fi 33,
    // c' 37, cu 41, E 45, ni 49, G 53, Eedo 57, OCR 61, Nspt 65, Rp 69. The
    // geotechnical checks read the slots at these offsets, so the names must
    // follow them. Slot 2 holds the submerged unit weight (PesoVolumeSaturo is
    // kept as the older name of that slot).
    enum : int { Spessore, PesoVolume, PesoVolumeSommerso, AngoloAttrito, Coesione, CoesioneNonDrenata, ModuloElastico,
                 Poisson, ModuloTaglio, ModuloEdometrico, OCR, Nspt, ResistenzaPunta,
                 PesoVolumeSaturo = PesoVolumeSommerso };
    template <class M>
    void Mappa(M& m)
    {
        m(0, Stringa(Nome, 20));
        for (int i = 0; i <= 12; ++i) m(21 + 4 * static_cast<std::size_t>(i), Val[i]);
        m(74, Simbolo);
        m(73, Falda);
        m(78, Delta);
        m(90, Beta);
        for (int i = 1; i <= RigheDescrizione; ++i)
            m(94 + static_cast<std::size_t>(CaratteriRigaDescrizione + 1) * static_cast<std::size_t>(i - 1),
              Stringa(Descrizione[i], CaratteriRigaDescrizione));
    }
    // The description as one text, and a text cut into the twelve lines (by
    // characters, as the lines are stored; what passes 480 characters is left out).
    std::string TestoDescrizione() const;
    void ImpostaDescrizione(const std::string& testo);
    bool operator==(const TStrato&) const = default;
};

// A strata column (31,539 bytes).
struct TColStrato {
    static constexpr std::size_t Dimensione = 31539;
    static constexpr int MaxStrati = 50;
    std::string Nome;          // 0, ShortString[12]
    bool PresFalda = false;    // 13
    float ProfFalda = 0;       // 14 (cm)
    uint8_t NumStrati = 0;     // 22
    vantor::TArrayChk<TStrato, 1, MaxStrati> Strati{}; // 23 + 630·(i−1)
    float PosPianoPosa = 0;    // 31531 (cm)
    float Rqd = 0;             // 31535
    template <class M>
    void Mappa(M& m)
    {
        m(0, Stringa(Nome, 12)); m(13, PresFalda); m(14, ProfFalda); m(22, NumStrati);
        for (int i = 1; i <= MaxStrati; ++i) MappaIn(m, 23 + 630 * static_cast<std::size_t>(i - 1), Strati[i]);
        m(31531, PosPianoPosa); m(31535, Rqd);
    }
    bool operator==(const TColStrato&) const = default;
};

// All ten columns (315,396 bytes): the count, the column the plinths' FEM model
// uses, then the columns.
struct TDatiStrati {
    static constexpr std::size_t Dimensione = 315396;
    static constexpr int MaxColonne = 10;
    int32_t NumColonne = 0;    // 0
    int16_t ColonnaFEM = 0;    // 4
    vantor::TArrayChk<TColStrato, 1, MaxColonne> Colonne{}; // 6 + 31539·(i−1)
    template <class M>
    void Mappa(M& m)
    {
        m(0, NumColonne); m(4, ColonnaFEM);
        for (int i = 1; i <= MaxColonne; ++i) MappaIn(m, 6 + 31539 * static_cast<std::size_t>(i - 1), Colonne[i]);
    }
    bool operator==(const TDatiStrati&) const = default;
};

class TEditorStrati {
public:
    void Clear() { dati_ = TDatiStrati{}; }
    int numColonne() const { return dati_.NumColonne; }
    const TColStrato& getColonna(int i) const;
    int aggiungiColonna(const TColStrato& c);
    void modificaColonna(int i, const TColStrato& c);
    // Removes column i; later columns move down by one.
    void eliminaColonna(int i);
    std::vector<std::string> caricaListaNomiColonne() const;
    const TDatiStrati& Dati() const { return dati_; }
    TDatiStrati& Dati() { return dati_; }
    // The columns as one stream: the image of TDatiStrati (315,396 bytes).
    // Reading refuses a column count outside 0..10 (EFileDanneggiato) and
    // leaves the editor as it was.
    void salvaStream(vantor::TFlusso& f) const;
    void leggeStream(vantor::TFlusso& f);
    bool operator==(const TEditorStrati&) const = default;

private:
    TDatiStrati dati_;
};

// One in-situ reading of an injected resin pile: its depth from the ground
// (cm), the SPT blow count or the limit pressure (daN/cm²), the factor αi
// that enlarges the borehole (Valore2) and the soil-and-injection kind (Tipo:
// 0 SG1, 1 SG2, 2 AL1, 3 AL2, 4 MC1, 5 MC2, 6 R1, 7 R2).
struct TProvaInSito {
    uint8_t Tipo = 0;
    float Profondita = 0, Valore = 0, Valore2 = 0;
    template <class A>
    void Visita(A& a) { a(Tipo); a(Profondita); a(Valore); a(Valore2); }
    bool operator==(const TProvaInSito&) const = default;
};

// Plinth type: a fixed prefix (the in-situ test list at 49 is a dynamic array
// in memory, kept beside the prefix). Dimensions cm.
struct TTipologiaPlinti {
    static constexpr std::size_t Dimensione = 1038;
    uint8_t NumMatCls = 0;       // 0
    uint8_t NumMatAcc = 0;       // 1
    std::string Nome;            // 2, ShortString[30]
    uint8_t Tipo = 0;            // 33: 0 on ground, 1 on piles
    // The socket of a precast column (cm): the joint between column and
    // wall, the wall thickness, the socket height.
    int16_t GiuntoBicchiere = 0;    // 34
    int16_t SpessoreBicchiere = 0;  // 36
    uint8_t NumMatAccCarp = 0;   // 38, structural steel of the micropile casing
    bool Bicchiere = false;      // 39, socket for precast columns
    float B = 0, L = 0;          // 40, 44
    int16_t AltezzaBicchiere = 0;   // 48
    float H = 0;                 // 53
    uint8_t NumPali = 0;         // 57
    float DiametroPalo = 0;      // 58
    // Micropiles: the casing's outer diameter and its least and largest
    // wall (mm), the injection (0 single global, 1 repeated selective).
    float DiametroCamicia = 0;      // 62
    float SpessoreMinCamicia = 0;   // 66
    float SpessoreMaxCamicia = 0;   // 70
    uint8_t IniezioneMicropalo = 0; // 74
    // Version of the type's data: 0 in the types of files written before the
    // pile kind, the casing and the socket sizes were read (the image's
    // unused bytes were zero there), 1 since.
    uint8_t VersioneDati = VersioneDatiCorrente;  // 75
    // Injected resin piles: the limit load given by the user (daN) instead
    // of the one of the in-situ readings of `ProveInSito`, and the kind of
    // those readings (0 SPT blow counts, 1 limit pressures in daN/cm²).
    uint8_t CaricoLimiteImposto = 0;  // 76
    float CaricoLimiteUtente = 0;     // 77
    uint8_t LetturePressioneLimite = 0;  // 81
    // The restraint the type gives its node in the model: fully fixed, or
    // the six springs Kx, Ky, Kz (daN/cm) and Kfx, Kfy, Kfz (daN·cm/rad)
    // that the plinth's spring calculation found for it (version 2).
    bool VincoloFisso = false;   // 82
    std::array<float, 6> Rigidezze{};  // 83 + 4i
    int16_t LunghezzaPalo = 0;   // 1035 (cm)
    // Pile kind: 0 bored or driven, 1 micropile, 2 injected resin pile.
    uint8_t CategoriaPalo = 0;   // 1037
    std::vector<TProvaInSito> ProveInSito;
    static constexpr uint8_t PaloTrivellato = 0, Micropalo = 1, PaloResina = 2;
    static constexpr uint8_t VersioneDatiCorrente = 2;
    // Whether the type gives its node a restraint or springs of its own.
    bool PortaVincoloNodo() const
    {
        return VincoloFisso || std::any_of(Rigidezze.begin(), Rigidezze.end(), [](float k) { return k != 0; });
    }
    template <class M>
    void Mappa(M& m)
    {
        m(0, NumMatCls); m(1, NumMatAcc); m(2, Stringa(Nome, 30)); m(33, Tipo); m(34, GiuntoBicchiere);
        m(36, SpessoreBicchiere); m(38, NumMatAccCarp); m(39, Bicchiere); m(40, B); m(44, L); m(48, AltezzaBicchiere);
        m(53, H); m(57, NumPali); m(58, DiametroPalo); m(62, DiametroCamicia); m(66, SpessoreMinCamicia);
        m(70, SpessoreMaxCamicia); m(74, IniezioneMicropalo); m(75, VersioneDati); m(76, CaricoLimiteImposto);
        m(77, CaricoLimiteUtente); m(81, LetturePressioneLimite); m(82, VincoloFisso);
        for (std::size_t i = 0; i < 6; ++i) m(83 + 4 * i, Rigidezze[i]);
        m(1035, LunghezzaPalo);
        m(1037, CategoriaPalo);
    }
    // What a type of version 0 held: no pile kind was read (every pile was
    // checked as bored), no casing, no socket sizes.
    void LeggiFormatoSenzaMicropali()
    {
        VersioneDati = VersioneDatiCorrente;
        if (CategoriaPalo == Micropalo) CategoriaPalo = PaloTrivellato;
        GiuntoBicchiere = SpessoreBicchiere = AltezzaBicchiere = 0;
        NumMatAccCarp = 0;
        DiametroCamicia = SpessoreMinCamicia = SpessoreMaxCamicia = 0;
        IniezioneMicropalo = 0;
        CaricoLimiteImposto = LetturePressioneLimite = 0;
        CaricoLimiteUtente = 0;
    }
    template <class A>
    void Visita(A& a)
    {
        if constexpr (A::Lettura) {
            vantor::TImmagineByte<Dimensione> img;
            a(img);
            *this = DaImmagine<TTipologiaPlinti>(img);
            const uint8_t letta = VersioneDati;
            if (VersioneDati == 0)
                LeggiFormatoSenzaMicropali();
            // Before version 2 the bytes of the restraint were not written
            // on purpose: the type gives none.
            if (letta < 2) {
                VincoloFisso = false;
                Rigidezze = {};
                VersioneDati = VersioneDatiCorrente;
            }
            a(ProveInSito);
        } else {
            a(ImmagineDi(*this));
            a(ProveInSito);
        }
    }
    bool operator==(const TTipologiaPlinti&) const = default;
};

class TEditorTipologiePlintiDialog {
public:
    int numTipi() const { return static_cast<int>(tipi_.size()); }
    const TTipologiaPlinti& getTipo(int tipo) const { return vantor::AtDa(tipi_, 1, tipo); }
    int Aggiungi(const TTipologiaPlinti& t) { tipi_.push_back(t); return numTipi(); }
    void Clear() { tipi_.clear(); }
    // Weight of the concrete body (daN), 2,500 daN/m³.
    double getPesoCorpo(int tipo) const;
    std::vector<TTipologiaPlinti>& Tipi() { return tipi_; }
    bool operator==(const TEditorTipologiePlintiDialog&) const = default;

private:
    std::vector<TTipologiaPlinti> tipi_;
};

} // namespace vantor2
