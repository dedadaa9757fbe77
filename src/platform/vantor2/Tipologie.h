#pragma once
// Section types of the model (the section-type editor the model owns).
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/vantor/Flussi.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/MappaImmagine.h"

namespace vantor2 {

// Kind of a section type. The records keep it as its letter (the type's
// byte, a two-byte character in the check records of its members), so the
// values are those letters and a stored letter reads back through
// FormaTipologia unchanged; a letter that names no kind gives a value equal
// to none of the kinds.
enum class TFormaTipologia : char16_t {
    Nessuna = 0,          // a slot without a type
    Rettangolare = u'R',
    Circolare = u'C',
    aT = u'T',            // tee, flange on top
    aL = u'L',            // angle
    DoppioT = u'I',
    aCroce = u'+',
    Fondazione = u'F',    // foundation beam: inverted tee, footing below
    Profilato = u'M',     // steel profile
    Composta = u'K',      // steel-concrete composite (jacketed) column
    Generica = u'G',      // generic polygon with its own modulus
    Isolatore = u'S',     // isolator or slider
    Pendolo = u'P',       // friction pendulum
    Prem = u'Z',          // prefabricated lattice beam
    Vuota = u'V',         // a type without a section: no parameters, no solver section
};

// The kind of a stored letter (the type's byte or a record's character).
template <class TLettera>
constexpr TFormaTipologia FormaTipologia(TLettera lettera)
{
    static_assert(sizeof(TLettera) <= sizeof(char16_t), "kind letter wider than its record field");
    return static_cast<TFormaTipologia>(static_cast<char16_t>(static_cast<std::make_unsigned_t<TLettera>>(lettera)));
}

// An isolator of either kind: elastomeric or slider ('S'), friction pendulum ('P').
template <class TLettera>
constexpr bool FormaIsolatore(TLettera lettera)
{
    const TFormaTipologia f = FormaTipologia(lettera);
    return f == TFormaTipologia::Isolatore || f == TFormaTipologia::Pendolo;
}

// Section-type record (14,382 bytes). Shapes by letter: 'R' rectangle (D1 b,
// D2 h), 'C' circle (D1 diameter), 'T' tee (D1 web width, D2 height, D3
// flange width, D4 flange thickness, flange on top), 'L' angle (D1 b, D2 h,
// D3 vertical-leg thickness, D4 horizontal-leg thickness), 'I' (D1 flange
// width, D2 height, D3 web thickness, D4 flange thickness), '+' cross (D1
// the upright arm's width, H2 the cross arm's height, D2 and D3 how far the
// cross arm reaches left and right of the upright, H1 and H3 how far the
// upright reaches above and below it). Dimensions in cm.
// The fields of the 'Z', 'K' and 'M' shapes share space with other fields
// (variant parts); only the ones this program fills are mapped.
// The bars of a composite column's concrete ('K' shape): count, diameter
// (mm) and the cover to their centres (cm) from the concrete's outer face,
// or from the tube's inner face in a filled tube. The fixed record holds
// none: the model file keeps them in a section of their own, and a type
// without them has no bars. `NonConsiderate`: bars the engineer lays but
// leaves out of the column's resistance (held to their detailing only; a
// file that does not say so counts them).
struct TFerriSezioneComposta {
    int32_t Numero = 0;
    uint8_t Diametro = 0;
    float Copriferro = 0;
    bool NonConsiderate = false;
    bool operator==(const TFerriSezioneComposta&) const = default;
};

struct TSezione {
    static constexpr std::size_t Dimensione = 14382;
    uint8_t Forma = 'R';                  // 0, the shape letter
    std::string Nome;                     // 1, ShortString[40]
    int16_t NumMateriale = 0;             // 42, concrete or steel number 1..10
    int16_t NumMateriale2 = 0;            // 44, rebar steel number
    float Angolo = 0;                     // 46, degrees
    uint8_t TipoMateriale = 0;            // 50, 0 concrete, 2 steel, 3 timber, 4 masonry
    uint8_t NumConsolidamenti = 0;        // 51, at most 10
    vantor::TArrayChk<uint8_t, 1, 10> Consolidamenti{}; // 52..61
    bool Fondazione = false;              // 62
    uint8_t CodiceAltezza = 0;            // 63
    vantor::TArrayChk<float, 1, 3> H{};   // 64, 68, 72
    vantor::TArrayChk<float, 1, 8> E{};   // 1009..1037, 'Z' shape (1009 is also the isolator kind)
    uint8_t SottoTipoZ = 0;               // 1041
    uint8_t NumTipologiaPREM = 0;         // 1042, 'Z' shape: its lattice-beam type 1..10
    uint8_t TipoAstaREP_BEAM = 0;         // 1043, lattice-girder kind 1..3, 0 none
    uint8_t NumTipologiaREP_BEAM = 0;     // 1044, its lattice-girder type 1..10
    float PesoSpecificoK = 0;             // 1153, 'K' shape
    vantor::TArrayChk<float, 1, 8> D{};   // 2069..2097
    // A foundation section cast without reinforcement (plain-concrete
    // footings and blinding beams): no rebar is asked of its members.
    bool FondNonArmata = false;           // 14370
    // Outside the fixed record (see TFerriSezioneComposta).
    TFerriSezioneComposta FerriComposta;

    template <class M>
    void Mappa(M& m)
    {
        m(0, Forma); m(1, Stringa(Nome, 40)); m(42, NumMateriale); m(44, NumMateriale2); m(46, Angolo);
        m(50, TipoMateriale); m(51, NumConsolidamenti);
        for (int i = 1; i <= 10; ++i) m(51 + static_cast<std::size_t>(i), Consolidamenti[i]);
        m(62, Fondazione); m(63, CodiceAltezza);
        for (int i = 1; i <= 3; ++i) m(60 + 4 * static_cast<std::size_t>(i), H[i]);
        for (int i = 1; i <= 8; ++i) m(1005 + 4 * static_cast<std::size_t>(i), E[i]);
        m(1041, SottoTipoZ); m(1042, NumTipologiaPREM); m(1043, TipoAstaREP_BEAM); m(1044, NumTipologiaREP_BEAM);
        m(1153, PesoSpecificoK);
        for (int i = 1; i <= 8; ++i) m(2065 + 4 * static_cast<std::size_t>(i), D[i]);
        m(14370, FondNonArmata);
    }
    bool operator==(const TSezione&) const = default;
};

// Isolator data of the 'S' (isolator or slider) and 'P' (friction pendulum)
// shapes. They sit in the value slots E[1..8] that the 'Z' shape uses for
// its dimensions, the plan in the ordinary dimensions D[1], D[2]:
// 'S': first byte of E[1] the kind (0 rectangular, 1 circular, 2 slider,
//      3 and 4 catalogue devices), E[2] the device weight (daN), E[3] and
//      E[4] the horizontal stiffnesses along the section's x and y (daN/cm),
//      E[5] the vertical stiffness (daN/cm, 0 when not given), E[6] E and
//      E[7] G of the device (daN/cm²); plan D[1] x D[2], D[1] the diameter
//      of a circular one.
// 'P': E[1] the radius of curvature R (cm), E[2] the friction coefficient,
//      E[3] the design displacement D (cm), E[4] the design vertical load
//      (daN, downward positive); D[1] the diameter.
struct TDatiIsolatoreSezione {
    uint8_t Tipo = 0;
    float Peso = 0, K1 = 0, K2 = 0, KV = 0, E = 0, G = 0; // 'S'
    float R = 0, Attrito = 0, Spostamento = 0, Carico = 0; // 'P'
};
inline TDatiIsolatoreSezione DatiIsolatore(const TSezione& s)
{
    TDatiIsolatoreSezione d;
    if (FormaTipologia(s.Forma) == TFormaTipologia::Isolatore) {
        unsigned char b[sizeof(float)];
        const float e1 = s.E[1];
        std::memcpy(b, &e1, sizeof b);
        d.Tipo = b[0];
        d.Peso = s.E[2];
        d.K1 = s.E[3];
        d.K2 = s.E[4];
        d.KV = s.E[5];
        d.E = s.E[6];
        d.G = s.E[7];
    } else if (FormaTipologia(s.Forma) == TFormaTipologia::Pendolo) {
        d.R = s.E[1];
        d.Attrito = s.E[2];
        d.Spostamento = s.E[3];
        d.Carico = s.E[4];
    }
    return d;
}
// Writes the kind byte of an 'S' shape (the rest of E[1] zero).
inline void ScriviTipoIsolatore(TSezione& s, uint8_t tipo)
{
    unsigned char b[sizeof(float)] = {tipo, 0, 0, 0};
    float e1 = 0;
    std::memcpy(&e1, b, sizeof e1);
    s.E[1] = e1;
}

// Geometric properties: [0] A, [1] xG, [2] yG, [3] Jx, [4] Jy, [5] Jxy,
// [6] Jt (cm², cm, cm⁴), about the centroid, in the section's own axes.
std::vector<double> ParametriSezione(const TSezione& s);
// Outline rings (one ring; a circle as 72 points), cm, origin at the
// bottom-left corner of the bounding box.
vantor::TMatPointS VerticiSezione(const TSezione& s);

class TEditorTipologieDialog {
public:
    int numTipologie() const { return static_cast<int>(tipi_.size()); }
    // Type numbers run 1..numTipologie; anything else is a range error.
    void getTipologia(int tipo, TSezione& out) const;
    const TSezione& Tipologia(int tipo) const;
    int Aggiungi(const TSezione& s);
    void Modifica(int tipo, const TSezione& s);
    void Elimina(int tipo);
    int getNumMateriale(int tipo) const { return Tipologia(tipo).NumMateriale; }
    int getNumMateriale2(int tipo) const { return Tipologia(tipo).NumMateriale2; }
    float getAngle(int tipo) const { return Tipologia(tipo).Angolo; }
    bool eConsolidata(int tipo) const { return Tipologia(tipo).NumConsolidamenti > 0; }
    bool eFondazione(int tipo) const { return Tipologia(tipo).Fondazione; }
    // Lattice beams: the lattice-beam type of a 'Z' section (0 for other
    // shapes), and the lattice-girder kind and type of a section.
    int getNumTipologiaPREM(int tipo) const
    {
        const TSezione& s = Tipologia(tipo);
        return FormaTipologia(s.Forma) == TFormaTipologia::Prem ? s.NumTipologiaPREM : 0;
    }
    // Type of the SER prefabricated-beam module: the editor offers no SER
    // types, so every type answers 0 (after the range check).
    int getNumTipologiaSER(int tipo) const { return (void)Tipologia(tipo), 0; }
    int getTipoAstaREP_BEAM(int tipo) const { return Tipologia(tipo).TipoAstaREP_BEAM; }
    int getNumTipologiaREP_BEAM(int tipo) const { return Tipologia(tipo).NumTipologiaREP_BEAM; }
    bool getFondNonArmata(int tipo) const { const auto& s = Tipologia(tipo); return s.Fondazione && s.FondNonArmata; }
    // Weight (daN) of the device of an 'S' isolator type, 0 for other
    // shapes. The isolator data sit where the 'Z' shape keeps its
    // dimensions: the kind in the first value, the weight in the second.
    float getPesoIsolatore(int tipo) const { const auto& s = Tipologia(tipo); return FormaTipologia(s.Forma) == TFormaTipologia::Isolatore ? s.E[2] : 0.0f; }
    std::vector<double> getParametri(int tipo) const { return ParametriSezione(Tipologia(tipo)); }
    vantor::TMatPointS getVerticiSezione(int tipo) const { return VerticiSezione(Tipologia(tipo)); }
    // Type with this name, 0 when none.
    int Trova(const std::string& nome) const;
    void Clear() { tipi_.clear(); }

    void salvaStream(vantor::TFlusso& f) const;
    void leggeStream(vantor::TFlusso& f);
    bool operator==(const TEditorTipologieDialog&) const = default;

private:
    std::vector<TSezione> tipi_;
};

// The block of a block-formwork wall (insulated or wood-cement formwork
// blocks filled with concrete), integers in mm as the block's sheet gives
// them. Along the wall a block of module L holds a web, a core of length
// IsoLung, a web, a core IsoLung and a web (so the web is (L - 2 IsoLung)/3
// wide); across it the core is T - 2 web - I wide. S is the course height
// (the spacing of the horizontal bars), a x b a web's opening through which
// the concrete of a course is continuous along the wall, Barre the bars per
// bar position (1 or 2). The diameter ranges bound the vertical and the
// horizontal bars. Version 0: no block data (a type of a file that did not
// carry them, or a type of another kind). Version 2 adds the cross-rib that
// joins the two shells across the block: D its width along the wall, F the
// depth of the notch cut in it at the block's top and bottom (where the
// horizontal bars lie); a block read from a version 1 record has both 0 and
// its details are drawn without the rib.
struct TBloccoCassero {
    static constexpr uint8_t VersioneCorrente = 2;
    uint8_t Versione = 0;
    int32_t L = 0, T = 0, I = 0, S = 0, IsoLung = 0, a = 0, b = 0;
    uint8_t Barre = 2;
    uint8_t FiVertMin = 0, FiVertMax = 0, FiOrizMin = 0, FiOrizMax = 0;
    int32_t D = 0, F = 0;
    bool Definito() const { return Versione >= 1; }
    bool ConNervatura() const { return D > 0 && F > 0; }
    bool operator==(const TBloccoCassero&) const = default;
};

// Reinforced-masonry and timber plate type of walls and slab panels. Kind
// 4 is a timber orthotropic wall described by its own nine orthotropic
// values, kind 5 a cross-laminated ("xlam") panel described by its layers,
// kind 2 a block-formwork type described by its block (`Cassero`; the
// model file keeps it in a section of its own, which earlier programs skip).
struct TTipoMuraturaArmata {
    static constexpr int MaxStratiXlam = 15;
    struct TStratoXlam {
        float Spessore = 0;   // mm
        float Angolo = 0;     // degrees
        int32_t NumMat = 0;   // timber class 1..10
        template <class A>
        void Visita(A& a) { a(Spessore); a(Angolo); a(NumMat); }
        bool operator==(const TStratoXlam&) const = default;
    };
    std::string Nome;
    uint8_t Tipo = 0;
    std::vector<TStratoXlam> Strati;            // kind 5, layer 1 on top
    vantor::TArrayChk<double, 1, 9> Ortotropo{}; // kind 4: E1, E2, nu12, G12, G13, G23, weight (daN/m3), two more
    TBloccoCassero Cassero;                     // kind 2
    static constexpr uint8_t TipoBloccoCassero = 2;
    int Get_Xlam_NumStrati() const { return static_cast<int>(Strati.size()); }
    int get_Durisol_Geom_IsoLung() const { return Cassero.IsoLung; }
    int get_Durisol_Arm_VertDiamMin() const { return Cassero.FiVertMin; }
    int get_Durisol_Arm_VertDiamMax() const { return Cassero.FiVertMax; }
    int get_Durisol_Arm_OrizDiamMin() const { return Cassero.FiOrizMin; }
    int get_Durisol_Arm_OrizDiamMax() const { return Cassero.FiOrizMax; }
    float Get_Xlam_Lam_Spess(int i) const { return Strato(i).Spessore; }
    float Get_Xlam_Lam_Angolo(int i) const { return Strato(i).Angolo; }
    int Get_Xlam_Lam_NumMat(int i) const { return Strato(i).NumMat; }
    template <class A>
    void Visita(A& a) { a(Nome); a(Tipo); a(Strati); a(Ortotropo); }
    const TStratoXlam& Strato(int i) const
    {
        if (i < 1 || i > Get_Xlam_NumStrati())
            vantor::LanciaRangeError(i, 1, Get_Xlam_NumStrati());
        return Strati[static_cast<std::size_t>(i - 1)];
    }
    bool operator==(const TTipoMuraturaArmata&) const = default;
};

// The plate types, numbered from 1.
class TTipiMuraturaArmata {
public:
    int numTipi() const { return static_cast<int>(tipi_.size()); }
    const TTipoMuraturaArmata& get_tipo(int n) const
    {
        if (n < 1 || n > numTipi())
            vantor::LanciaRangeError(n, 1, numTipi());
        return tipi_[static_cast<std::size_t>(n - 1)];
    }
    int Aggiungi(const TTipoMuraturaArmata& t)
    {
        tipi_.push_back(t);
        return numTipi();
    }
    void Clear() { tipi_.clear(); }
    std::vector<TTipoMuraturaArmata>& Tipi() { return tipi_; }
    const std::vector<TTipoMuraturaArmata>& Tipi() const { return tipi_; }
    bool operator==(const TTipiMuraturaArmata&) const = default;

private:
    std::vector<TTipoMuraturaArmata> tipi_;
};

} // namespace vantor2
