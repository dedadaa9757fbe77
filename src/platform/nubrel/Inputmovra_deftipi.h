#pragma once
// Types of the model component: enumerations, element records and the fixed
// record images that other files of the program embed. Units: cm, daN, degrees.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/MappaImmagine.h"

namespace nubrel {

using vantor2::MappaIn;
using vantor2::Stringa;

// Gravity acceleration (cm/s²): masses are downward loads divided by it.
constexpr double grav = 981.0;

constexpr int MaxPiani = 51;          // storeys 0..51
constexpr int MaxAzioniUtente = 20;   // user load actions 1..20
constexpr int NumSlotSef = 2;         // two sets of solver indices

enum class TTipoAsta : uint8_t { Trave = 0, Pilastro = 1, Asta3D = 2, Asta3DVerticale = 3 };
inline bool AstaOrizzontale(TTipoAsta t) { return t == TTipoAsta::Trave || t == TTipoAsta::Asta3D; }
enum class TTipoElementoAsta : uint8_t { Ordinaria = 0, Arcareccio = 1, Controvento = 2, Travatura = 3,
                                        AstaReticolare = 4, TraveAccoppiamento = 5, CordoloPlinti = 6, NervaturaPlatea = 7 };
enum class TTipoIndiceSef : uint8_t { Nodo = 0, Master = 1 };
enum class TTipoInputMovra : uint8_t { Generico = 0, Muratura = 1 };
enum class TTipoAnalisi : uint8_t { Statica = 0, Dinamica = 1 };
enum class TEsitoCalcolo : uint8_t { Nessuno = 0, NonCompletato = 1, Completato = 2 };
enum class TTipoPuntoControllo : uint8_t { Automatico = 0, BaricentroPiano = 1, NodiPiano = 2, Nodo = 3 };
enum class TTipoCalcoloIndicatore : uint8_t { Progetto = 0, Vulnerabilita = 1, Adeguamento = 2, MoltiplicatoreCritico = 3 };
std::string getDescrTipoPuntoControllo(TTipoPuntoControllo t);

// Distributed load on a member end or a wall (daN/m; Qt daN·m/m).
struct TCarDist {
    float QxLoc = 0, QxGlob = 0, QyLoc = 0, QyGlob = 0, QzLoc = 0, QzGlob = 0, Qt = 0;
    static constexpr std::size_t Byte = 28;
    template <class M>
    void Mappa(M& m)
    {
        m(0, QxLoc); m(4, QxGlob); m(8, QyLoc); m(12, QyGlob); m(16, QzLoc); m(20, QzGlob); m(24, Qt);
    }
    bool Nullo() const { return *this == TCarDist{}; }
    bool operator==(const TCarDist&) const = default;
};

// Behaviour factor data of one direction (36 bytes).
struct TDatiCalcoloQ {
    static constexpr std::size_t Dimensione = 36;
    float q0 = 0, KR = 0, KW = 0, AlfaUSuAlfa1 = 0, q = 0, qND = 0, qVert = 0;
    uint8_t Regolare = 0, Tipologia = 0;
    uint8_t Manuale = 0;
    float qUtente = 0;
    template <class M>
    void Mappa(M& m)
    {
        m(0, q0); m(4, KR); m(8, KW); m(12, AlfaUSuAlfa1); m(16, q); m(20, qND); m(24, qVert);
        m(28, Regolare); m(29, Tipologia); m(30, Manuale); m(32, qUtente);
    }
    bool operator==(const TDatiCalcoloQ&) const = default;
};

// Node record. The plinth-type number is a 32-bit integer at byte 13.
struct TNodo {
    static constexpr std::size_t Dimensione = 400;
    uint8_t Tipo = 0;                 // 0: on a fixed line; 1 or 3: on a member
    float X = 0, Y = 0, Z = 0;        // 1, 5, 9
    int32_t TipoPlinto = 0;           // 13, > 0 = plinth
    int32_t NumPlinto = 0;            // 17
    int32_t IdGlobale = 0;            // 21
    uint8_t Master = 0;               // 25
    int32_t NumVincolo = 0;           // 26, constraint number
    uint16_t Vincoli = 0;             // 30: 1, 2, 4 translations x y z; 8, 16 rotations x y; 32 rotation z
    vantor::TArrayChk<float, 1, 6> Molle{};                          // 32..55
    vantor::TArrayChk<vantor::TArrayChk<float, 1, 3>, 1, MaxAzioniUtente> Forze{}; // 56..295
    int32_t AstaRif = 0;              // 296, member of a free node
    int32_t NodoStru = 0;             // 300, record of the structural-node file
    vantor::TArrayChk<int32_t, 0, NumSlotSef - 1> IndiceSef{};       // 304, 308
    vantor::TArrayChk<uint8_t, 0, NumSlotSef - 1> TipoIndiceSef{};   // 312, 313
    int32_t IdFrp = 0;                // 314
    int32_t Aggancio = 0;             // 318
    int32_t PianoReale = 0;           // 322
    int32_t NumMaster = 0;            // 326
    int32_t IndiceVer = 0;            // 330
    int32_t IndiceVerPlinto = 0;      // 334
    float Massa = 0;                  // 338
    uint8_t IgnoraMassa = 0;          // 342
    uint8_t TipoConfinamento = 0;     // 343
    vantor::TArrayChk<float, 1, 6> Cedimenti{};                      // 344..367
    // Moments (daN*m, global axes) per user condition: the record has no
    // room for them, the model file keeps them after it (format 5 on).
    vantor::TArrayChk<vantor::TArrayChk<float, 1, 3>, 1, MaxAzioniUtente> Momenti{};
    // Settlements (cm, rad: translations X, Y, Z, rotations X, Y, Z) per
    // user condition, read by the calculation in the conditions of the
    // settlement kind, and the foundation flag (the node counts as a
    // foundation node although no foundation element meets it). Both live
    // in the model file's own section (TagModello::CedimentiNodi); a file
    // without it gives the record's one set `Cedimenti` to every condition,
    // as the calculation took it then, and the record's set is emptied on
    // reading: these are the node's settlements.
    vantor::TArrayChk<vantor::TArrayChk<float, 1, 6>, 1, MaxAzioniUtente> CedimentiCondizione{};
    uint8_t NodoFondazione = 0;
    bool ConCedimenti() const
    {
        for (const auto& r : CedimentiCondizione)
            for (float c : r)
                if (c != 0)
                    return true;
        return false;
    }
    template <class M>
    void Mappa(M& m)
    {
        m(0, Tipo); m(1, X); m(5, Y); m(9, Z); m(13, TipoPlinto); m(17, NumPlinto); m(21, IdGlobale); m(25, Master);
        m(26, NumVincolo); m(30, Vincoli);
        for (int i = 1; i <= 6; ++i) m(28 + 4 * static_cast<std::size_t>(i), Molle[i]);
        for (int a = 1; a <= MaxAzioniUtente; ++a)
            for (int k = 1; k <= 3; ++k) m(56 + 12 * static_cast<std::size_t>(a - 1) + 4 * static_cast<std::size_t>(k - 1), Forze[a][k]);
        m(296, AstaRif); m(300, NodoStru); m(304, IndiceSef[0]); m(308, IndiceSef[1]); m(312, TipoIndiceSef[0]);
        m(313, TipoIndiceSef[1]); m(314, IdFrp); m(318, Aggancio); m(322, PianoReale); m(326, NumMaster);
        m(330, IndiceVer); m(334, IndiceVerPlinto); m(338, Massa); m(342, IgnoraMassa); m(343, TipoConfinamento);
        for (int i = 1; i <= 6; ++i) m(340 + 4 * static_cast<std::size_t>(i), Cedimenti[i]);
    }
    // The model file: the record's image, then the moments (older formats
    // have none, and read as zero).
    template <class A>
    void Visita(A& a)
    {
        if constexpr (A::Lettura) {
            vantor::TImmagineByte<Dimensione> img;
            a(img);
            *this = vantor2::DaImmagine<TNodo>(img);
        } else {
            a(vantor2::ImmagineDi(*this));
        }
        if (a.versione >= 5)
            a(Momenti);
    }
    bool operator==(const TNodo&) const = default;
};

// Member record (1,747 bytes). Start node at 0 (int32) with its storey byte
// at 4, end node at 5 with storey at 9, kind at 10; the brittle flag at 1520
// and the strengthening number at 1632 are read by offset.
struct TAstaMovra {
    static constexpr std::size_t Dimensione = 1747;
    int32_t Filo1 = 0; uint8_t Piano1 = 0;   // 0, 4
    int32_t Filo2 = 0; uint8_t Piano2 = 0;   // 5, 9
    TTipoAsta TipoAsta = TTipoAsta::Trave;   // 10
    int16_t Sezione = 0;                     // 11, section type, <= 0 none
    TTipoElementoAsta SottoTipo = TTipoElementoAsta::Ordinaria; // 13
    int32_t PrimoElementoFinito = 0;         // 14
    uint8_t Escludi = 0;                     // 18
    uint8_t EscludiGerarchia = 0;            // 19
    vantor::TArrayChk<TCarDist, 1, MaxAzioniUtente> CarUtenteIni{}; // 20 + 28(a−1)
    vantor::TArrayChk<TCarDist, 1, MaxAzioniUtente> CarUtenteFin{}; // 580 + 28(a−1)
    TCarDist GIni, GFin, G2Ini, G2Fin, QIni, QFin;                  // 1140..1307
    vantor::TArrayChk<float, 1, MaxAzioniUtente> Pretensione{};     // 1308
    vantor::TArrayChk<int16_t, 1, 3> Termico{};                     // 1388
    uint8_t ClasseServizio = 0;              // 1394
    uint8_t VerificaTorsione = 0;            // 1395
    float Pendenza = 0;                      // 1396
    uint8_t SvincoliIni = 0, SvincoliFin = 0; // 1400, 1401
    vantor::TArrayChk<int32_t, 0, NumSlotSef - 1> IndiceSef{}; // 1402, 1406
    int32_t IndiceVerifica = 0;              // 1410
    int16_t IndiceSLD = 0;                   // 1414
    int32_t Campata = 0;                     // 1416
    uint8_t Nascosta = 0;                    // 1420
    int32_t IdFerri = 0;                     // 1421
    float LRigidaIni = 0, LRigidaFin = 0;    // 1425, 1429
    float DeltaZIni = 0, DeltaZFin = 0;      // 1433, 1437
    float Rotazione = 0;                     // 1441
    // Not modelled: kept in the drawings and quantities, left out of the
    // finite-element model and its checks.
    uint8_t NonModellata = 0;                // 1445
    // Tie beams: the member this one continues (global number, 0 none).
    int32_t AstaContinuazione = 0;           // 1446
    uint8_t Fragile = 0;                     // 1520
    int32_t IdFrp = 0;                       // 1632
    template <class M>
    void Mappa(M& m)
    {
        m(0, Filo1); m(4, Piano1); m(5, Filo2); m(9, Piano2); m(10, TipoAsta); m(11, Sezione); m(13, SottoTipo);
        m(14, PrimoElementoFinito); m(18, Escludi); m(19, EscludiGerarchia);
        for (int a = 1; a <= MaxAzioniUtente; ++a) {
            MappaIn(m, 20 + 28 * static_cast<std::size_t>(a - 1), CarUtenteIni[a]);
            MappaIn(m, 580 + 28 * static_cast<std::size_t>(a - 1), CarUtenteFin[a]);
        }
        MappaIn(m, 1140, GIni); MappaIn(m, 1168, GFin); MappaIn(m, 1196, G2Ini); MappaIn(m, 1224, G2Fin);
        MappaIn(m, 1252, QIni); MappaIn(m, 1280, QFin);
        for (int a = 1; a <= MaxAzioniUtente; ++a) m(1304 + 4 * static_cast<std::size_t>(a), Pretensione[a]);
        for (int i = 1; i <= 3; ++i) m(1386 + 2 * static_cast<std::size_t>(i), Termico[i]);
        m(1394, ClasseServizio); m(1395, VerificaTorsione); m(1396, Pendenza); m(1400, SvincoliIni); m(1401, SvincoliFin);
        m(1402, IndiceSef[0]); m(1406, IndiceSef[1]); m(1410, IndiceVerifica); m(1414, IndiceSLD); m(1416, Campata);
        m(1420, Nascosta); m(1421, IdFerri); m(1425, LRigidaIni); m(1429, LRigidaFin); m(1433, DeltaZIni);
        m(1437, DeltaZFin); m(1441, Rotazione); m(1445, NonModellata); m(1446, AstaContinuazione);
        m(1520, Fragile); m(1632, IdFrp);
    }
    bool operator==(const TAstaMovra&) const = default;
};

// One opening of a wall (cm, from the wall's start and base).
struct TForoMuro {
    float X = 0, Z = 0, B = 0, H = 0;
    template <class M>
    void Mappa(M& m) { m(0, X); m(4, Z); m(8, B); m(12, H); }
    bool operator==(const TForoMuro&) const = default;
};

// What an opening of a wall carries besides its hole (20 bytes): a lintel
// resting on the masonry beside the hole by `AppoggioArchitrave` each side,
// a steel ring frame of profile width `LarghezzaCerchiatura` (0 none) and a
// masonry arch of rise `FrecciaArco` over the hole (0 none). cm.
struct TElementiForo {
    uint8_t Architrave = 0;               // 0, 1 present
    float AppoggioArchitrave = 0;         // 1
    float AltezzaArchitrave = 0;          // 5
    float LarghezzaCerchiatura = 0;       // 9
    float FrecciaArco = 0;                // 13
    template <class M>
    void Mappa(M& m) { m(0, Architrave); m(1, AppoggioArchitrave); m(5, AltezzaArchitrave); m(9, LarghezzaCerchiatura); m(13, FrecciaArco); }
    bool operator==(const TElementiForo&) const = default;
};

// A strengthening item of a wall (plaster jacket, injections...) as the
// rectangle it covers in the wall's plane, or of a vault as a plan
// rectangle (cm); `Tipo` 0 marks an empty slot.
struct TConsolidamentoZona {
    uint8_t Tipo = 0;                     // 0
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // 1, 5, 9, 13
    template <class M>
    void Mappa(M& m) { m(0, Tipo); m(1, X1); m(5, Y1); m(9, X2); m(13, Y2); }
    bool operator==(const TConsolidamentoZona&) const = default;
};

// A concentrated load on a wall: its point in the wall's plane (cm) and
// its vertical force (daN, downward positive).
struct TCaricoConcMuro {
    float X = 0, Z = 0, F = 0;
    template <class M>
    void Mappa(M& m) { m(0, X); m(4, Z); m(8, F); }
    bool operator==(const TCaricoConcMuro&) const = default;
};

// The bars a concrete wall has as found on site (an existing building's
// wall): the steel of its bars (1..10, 0 when none is named), the lengths
// of its confined start and end zones (cm) and, for the start zone, the
// unconfined middle zone and the end zone, the horizontal and vertical
// bars' diameter (mm) and spacing (cm). Kept with the model in a section
// of its own (TagModello::FerriMuri), not in the wall's fixed record: a
// model without it, or a wall without bars, reads as "not given".
struct TFerriMuro {
    struct TZona {
        uint8_t FiOrizz = 0, FiVert = 0;
        float PassoOrizz = 0, PassoVert = 0;
        bool operator==(const TZona&) const = default;
    };
    static constexpr int ZonaIniziale = 0, ZonaCentrale = 1, ZonaFinale = 2;
    uint8_t NumMateriale = 0;
    float LungZonaIni = 0, LungZonaFin = 0;
    std::array<TZona, 3> Zone{};
    // Given when the middle zone has both grids.
    bool Presenti() const
    {
        const auto& z = Zone[ZonaCentrale];
        return z.FiOrizz > 0 && z.FiVert > 0 && z.PassoOrizz > 0 && z.PassoVert > 0;
    }
    bool operator==(const TFerriMuro&) const = default;
};

// Wall record (8,839 bytes). Fixed lines of its ends are the 2nd and 3rd
// 32-bit words; plan ends at 18, 22 and 30, 34; the 16-bit group code at 65;
// the thickness at 82.
struct TMur {
    static constexpr std::size_t Dimensione = 8839;
    static constexpr int MaxFori = 100;
    int32_t Tipo = 0;                    // 0
    int32_t Filo1 = 0, Filo2 = 0;        // 4, 8
    uint8_t TipoMateriale = 0;           // 12: 0 concrete, 4 masonry
    uint8_t NumMateriale = 0;            // 13
    int32_t TipoMuraturaArmata = 0;      // 14
    float X1 = 0, Y1 = 0, Z1 = 0;        // 18, 22, 26
    float X2 = 0, Y2 = 0, Z2 = 0;        // 30, 34, 38
    float Altezza = 0;                   // 42
    float DeltaZIni = 0, DeltaZFin = 0;  // 46, 50
    vantor::TArrayChk<int32_t, 0, NumSlotSef - 1> IndiceSef{}; // 54, 58
    int16_t IndiceSLD = 0;               // 62
    uint8_t Escludi = 0;                 // 64
    int16_t CodiceGruppo = 0;            // 65
    int32_t IndiceVerifica = 0;          // 67
    int32_t IdFrp = 0;                   // 71
    int32_t IdFerri = 0;                 // 75
    uint16_t Vincoli = 0;                // 79
    uint8_t Tamponamento = 0;            // 81
    float Spessore = 0;                  // 82
    vantor::TArrayChk<TCarDist, 1, MaxAzioniUtente> CarUtente{}; // 86 + 28(a−1)
    TCarDist G, G2, Q;                   // 646, 674, 702
    vantor::TArrayChk<float, 1, 4> PressioniTerreno{}; // 730: static foot/head, dynamic foot/head (daN/cm²)
    vantor::TArrayChk<float, 1, 4> Spinte{};           // 746: two static, two seismic
    uint8_t SpintaTerreno = 0;           // 762
    float QuotaTerreno = 0, PendenzaTerreno = 0, Sovraccarico = 0, BetaM = 0; // 763, 767, 771, 775
    uint8_t SpintaARiposo = 0;           // 779
    int32_t ColonnaStrati = 0;           // 780
    int16_t Termico = 0;                 // 784
    int32_t NumFori = 0;                 // 786
    vantor::TArrayChk<TForoMuro, 1, MaxFori> Fori{}; // 790 + 16(i−1)
    vantor::TArrayChk<TElementiForo, 1, MaxFori> ElementiFori{}; // 2390 + 20(i−1), one per opening
    static constexpr int MaxConsolidamenti = 20, MaxCarichiConc = 20;
    vantor::TArrayChk<TConsolidamentoZona, 1, MaxConsolidamenti> Consolidamenti{}; // 4390 + 17(i−1)
    int32_t NumCarichiConc = 0;          // 4730
    vantor::TArrayChk<TCaricoConcMuro, 1, MaxCarichiConc> CarichiConc{}; // 4734 + 12(i−1)
    template <class M>
    void Mappa(M& m)
    {
        m(0, Tipo); m(4, Filo1); m(8, Filo2); m(12, TipoMateriale); m(13, NumMateriale); m(14, TipoMuraturaArmata);
        m(18, X1); m(22, Y1); m(26, Z1); m(30, X2); m(34, Y2); m(38, Z2); m(42, Altezza); m(46, DeltaZIni); m(50, DeltaZFin);
        m(54, IndiceSef[0]); m(58, IndiceSef[1]); m(62, IndiceSLD); m(64, Escludi); m(65, CodiceGruppo);
        m(67, IndiceVerifica); m(71, IdFrp); m(75, IdFerri); m(79, Vincoli); m(81, Tamponamento); m(82, Spessore);
        for (int a = 1; a <= MaxAzioniUtente; ++a) MappaIn(m, 86 + 28 * static_cast<std::size_t>(a - 1), CarUtente[a]);
        MappaIn(m, 646, G); MappaIn(m, 674, G2); MappaIn(m, 702, Q);
        for (int i = 1; i <= 4; ++i) m(726 + 4 * static_cast<std::size_t>(i), PressioniTerreno[i]);
        for (int i = 1; i <= 4; ++i) m(742 + 4 * static_cast<std::size_t>(i), Spinte[i]);
        m(762, SpintaTerreno); m(763, QuotaTerreno); m(767, PendenzaTerreno); m(771, Sovraccarico); m(775, BetaM);
        m(779, SpintaARiposo); m(780, ColonnaStrati); m(784, Termico); m(786, NumFori);
        for (int i = 1; i <= MaxFori; ++i) MappaIn(m, 790 + 16 * static_cast<std::size_t>(i - 1), Fori[i]);
        for (int i = 1; i <= MaxFori; ++i) MappaIn(m, 2390 + 20 * static_cast<std::size_t>(i - 1), ElementiFori[i]);
        for (int i = 1; i <= MaxConsolidamenti; ++i) MappaIn(m, 4390 + 17 * static_cast<std::size_t>(i - 1), Consolidamenti[i]);
        m(4730, NumCarichiConc);
        for (int i = 1; i <= MaxCarichiConc; ++i) MappaIn(m, 4734 + 12 * static_cast<std::size_t>(i - 1), CarichiConc[i]);
    }
    // Outside the fixed record (see TFerriMuro).
    TFerriMuro Ferri;
    bool operator==(const TMur&) const = default;
};

// Slab panel record (8,988 bytes): vertex count (16-bit, at most 30) at 0, the
// vertices' node numbers (16-bit) from 2, the 16-bit group code at 65.
// The bars a raft or plate panel has (an existing building's slab, or
// the designed bars imported as its input): the layer along x and the one
// along y, each one diameter (mm) at one spacing (cm), the same at both
// faces. Kept with the model in a section of its own (TagModello::
// FerriPiastre), not in the panel's fixed record: a model without it, or
// a panel without bars, reads as "not given".
struct TFerriPiastra {
    uint8_t FiX = 0, FiY = 0;
    float PassoX = 0, PassoY = 0;
    bool Presenti() const { return FiX > 0 && FiY > 0 && PassoX > 0 && PassoY > 0; }
    bool operator==(const TFerriPiastra&) const = default;
};

// Solver index of one plinth attachment point of a member or a raft panel:
// kind 0 node, 1 master node.
struct TIndiceSefPlinto {
    uint8_t Tipo = 0;
    int32_t Indice = 0;
    template <class A>
    void Visita(A& a) { a(Tipo); a(Indice); }
    bool operator==(const TIndiceSefPlinto&) const = default;
};
using TVetIndiciSefPlinti = std::vector<TIndiceSefPlinto>;

// The plinths standing under a raft panel: the plinth type they share and
// their positions (space points, cm; the mesh takes their height from the
// raft's plane), with the solver index of each one's node per slot, which
// the preparation writes (0 for a plinth outside the outline). Kept in a
// section of its own (TagModello::PlintiPannelli), not in the panel's fixed
// record: a model without it has no plinths under its rafts.
struct TPlintiPannello {
    int32_t TipoPlinto = 0;
    std::vector<vantor::TPoint3DS> Posizioni;
    vantor::TArrayChk<TVetIndiciSefPlinti, 0, NumSlotSef - 1> Indici{};
    bool operator==(const TPlintiPannello&) const = default;
};
// The plinths placed along a member: their plinth type and plan positions
// (cm). Kept as TPlintiPannello, in TagModello::PlintiAste; their solver
// indices are the member's IndiciPlinti.
struct TPlintiAsta {
    int32_t TipoPlinto = 0;
    std::vector<vantor::TPointS> Posizioni;
    bool operator==(const TPlintiAsta&) const = default;
};

struct TSol {
    static constexpr std::size_t Dimensione = 8988;
    static constexpr int MaxVertici = 30;
    int16_t NumVertici = 0;              // 0
    vantor::TArrayChk<int16_t, 1, MaxVertici> Vertici{}; // 2 + 2(i−1)
    int16_t TipoSolaio = 0;              // 62, floor type
    uint8_t TipoMateriale = 0;           // 64
    int16_t CodiceGruppo = 0;            // 65
    uint8_t NumMateriale = 0;            // 67
    float Spessore = 0;                  // 68
    uint8_t SuTerreno = 0;               // 72
    uint8_t PlateaFondazione = 0;        // 73
    int16_t TipoMuraturaArmata = 0;      // 74
    float Angolo = 0;                    // 76, joist direction
    uint8_t TipoPannelloLegno = 0;       // 80
    float G1 = 0, G2 = 0, Q = 0;         // 81, 85, 89 (daN/m²)
    uint8_t DestUso = 0;                 // 93
    int32_t NumMeshSef = 0;              // 94
    vantor::TArrayChk<int32_t, 0, NumSlotSef - 1> IndiceSef{}; // 98, 102
    uint8_t CopriferroDefault = 0;       // 106
    int32_t NumStc = 0;                  // 107, strip check number
    int32_t NumPlat = 0;                 // 111, raft / vault check number
    float Winkler = 0;                   // 115 (daN/cm³)
    float AbbassamentoZ = 0;             // 119
    int32_t IdFerri = 0;                 // 123
    int32_t IdFrp = 0;                   // 127
    vantor::TArrayChk<TCarDist, 1, MaxAzioniUtente> CarUtente{}; // 131 + 28(a−1)
    uint16_t Vincoli = 0;                // 691
    uint8_t Escludi = 0;                 // 693
    // Strengthening items of a vault, as plan rectangles.
    static constexpr int MaxConsolidamenti = 10;
    vantor::TArrayChk<TConsolidamentoZona, 1, MaxConsolidamenti> Consolidamenti{}; // 700 + 17(i−1)
    template <class M>
    void Mappa(M& m)
    {
        m(0, NumVertici);
        for (int i = 1; i <= MaxVertici; ++i) m(2 * static_cast<std::size_t>(i), Vertici[i]);
        m(62, TipoSolaio); m(64, TipoMateriale); m(65, CodiceGruppo); m(67, NumMateriale); m(68, Spessore);
        m(72, SuTerreno); m(73, PlateaFondazione); m(74, TipoMuraturaArmata); m(76, Angolo); m(80, TipoPannelloLegno);
        m(81, G1); m(85, G2); m(89, Q); m(93, DestUso); m(94, NumMeshSef); m(98, IndiceSef[0]); m(102, IndiceSef[1]);
        m(106, CopriferroDefault); m(107, NumStc); m(111, NumPlat); m(115, Winkler); m(119, AbbassamentoZ);
        m(123, IdFerri); m(127, IdFrp);
        for (int a = 1; a <= MaxAzioniUtente; ++a) MappaIn(m, 131 + 28 * static_cast<std::size_t>(a - 1), CarUtente[a]);
        m(691, Vincoli); m(693, Escludi);
        for (int i = 1; i <= MaxConsolidamenti; ++i) MappaIn(m, 700 + 17 * static_cast<std::size_t>(i - 1), Consolidamenti[i]);
    }
    // Outside the fixed record (see TFerriPiastra, TPlintiPannello).
    TFerriPiastra Ferri;
    TPlintiPannello Plinti;
    bool operator==(const TSol&) const = default;
};

// One bar of a rebar group: position (cm) and diameter (mm).
struct TBarra {
    float X = 0, Y = 0;
    uint8_t Diametro = 0;
    template <class M>
    void Mappa(M& m) { m(0, X); m(4, Y); m(8, Diametro); }
    bool operator==(const TBarra&) const = default;
};

// Rebar record of a member section (26,260 bytes): ten bar groups of 2,105
// bytes from 214, each a count byte and 100 bars of 9 bytes.
struct TFerriAsta {
    static constexpr std::size_t Dimensione = 26260;
    static constexpr int NumGruppi = 10, MaxBarre = 100;
    int32_t IdFerri = 0;                 // 0
    uint8_t NumSezione = 0;              // 4
    float Copriferro = 0;                // 5
    uint8_t DiametroStaffe = 0;          // 9
    float PassoStaffe = 0;               // 10
    uint8_t NumBracciY = 0, NumBracciZ = 0; // 14, 15
    uint8_t NumMateriale = 0;            // 16
    struct TGruppo {
        uint8_t NumBarre = 0;
        vantor::TArrayChk<TBarra, 1, MaxBarre> Barre{};
        template <class M>
        void Mappa(M& m)
        {
            m(0, NumBarre);
            for (int i = 1; i <= MaxBarre; ++i) MappaIn(m, 1 + 9 * static_cast<std::size_t>(i - 1), Barre[i]);
        }
        bool operator==(const TGruppo&) const = default;
    };
    vantor::TArrayChk<TGruppo, 1, NumGruppi> Gruppi{};
    template <class M>
    void Mappa(M& m)
    {
        m(0, IdFerri); m(4, NumSezione); m(5, Copriferro); m(9, DiametroStaffe); m(10, PassoStaffe);
        m(14, NumBracciY); m(15, NumBracciZ); m(16, NumMateriale);
        for (int g = 1; g <= NumGruppi; ++g) MappaIn(m, 214 + 2105 * static_cast<std::size_t>(g - 1), Gruppi[g]);
    }
    bool operator==(const TFerriAsta&) const = default;
};

// User distributed load of one load condition on the floor beside a
// support (daN/m²): along the strip, across it, vertical (downward
// negative).
struct TCaricoUtenteAppoggio {
    float X = 0, Y = 0, Z = 0;
    bool Nullo() const { return X == 0 && Y == 0 && Z == 0; }
    bool operator==(const TCaricoUtenteAppoggio&) const = default;
};

// Support of a continuous joist (560 bytes). The user loads of the load
// conditions 1..20 on the span left of the support (`CarUtenteSx`, from
// byte 52) and right of it (`CarUtenteDx`, from byte 292), 12 bytes each.
struct TSolaiATrContAppoggio {
    static constexpr std::size_t Dimensione = 560;
    int32_t Filo = 0;                    // 0
    float X = 0, Y = 0, Z = 0;           // 4, 8, 12
    float Luce = 0;                      // 16, span to the next support (cm)
    float Larghezza = 0;                 // 20
    int32_t NumElemento = 0;             // 24
    float G1Sx = 0, G1Dx = 0, G2Sx = 0, G2Dx = 0, QSx = 0, QDx = 0; // 28..48
    vantor::TArrayChk<TCaricoUtenteAppoggio, 1, MaxAzioniUtente> CarUtenteSx{}, CarUtenteDx{};
    template <class M>
    void Mappa(M& m)
    {
        m(0, Filo); m(4, X); m(8, Y); m(12, Z); m(16, Luce); m(20, Larghezza); m(24, NumElemento);
        m(28, G1Sx); m(32, G1Dx); m(36, G2Sx); m(40, G2Dx); m(44, QSx); m(48, QDx);
        for (int j = 1; j <= MaxAzioniUtente; ++j) {
            const std::size_t sx = 40 + 12 * static_cast<std::size_t>(j), dx = 280 + 12 * static_cast<std::size_t>(j);
            auto& a = CarUtenteSx[j];
            auto& b = CarUtenteDx[j];
            m(sx, a.X); m(sx + 4, a.Y); m(sx + 8, a.Z);
            m(dx, b.X); m(dx + 4, b.Y); m(dx + 8, b.Z);
        }
    }
    bool operator==(const TSolaiATrContAppoggio&) const = default;
};

// Cantilever end of a continuous joist (44 bytes; first byte = exists).
struct TSolaiATrContSbalzo {
    static constexpr std::size_t Dimensione = 44;
    uint8_t Esiste = 0;
    float Luce = 0, G1 = 0, G2 = 0, Q = 0, CaricoPunta = 0, MomentoPunta = 0;
    int32_t TipoSolaio = 0;
    template <class M>
    void Mappa(M& m) { m(0, Esiste); m(1, Luce); m(5, G1); m(9, G2); m(13, Q); m(17, CaricoPunta); m(21, MomentoPunta); m(25, TipoSolaio); }
    bool operator==(const TSolaiATrContSbalzo&) const = default;
};

enum class TLatoSbalzo : uint8_t { Nessuno = 0, Sinistro = 1, Destro = 2, Entrambi = 3 };

// Continuous joist of a floor (17,012 bytes): up to 30 supports.
struct TSolaiATrCont {
    static constexpr std::size_t Dimensione = 17012;
    static constexpr int MaxAppoggi = 30;
    int32_t NumAppoggi = 0;                                           // 0
    vantor::TArrayChk<TSolaiATrContAppoggio, 1, MaxAppoggi> Appoggi{}; // 4 + 560(i−1)
    TSolaiATrContSbalzo SbalzoSx, SbalzoDx;                           // 16804, 16848
    TLatoSbalzo Lato = TLatoSbalzo::Nessuno;                          // 16892
    int32_t TipoSolaio = 0;                                           // 16893
    int32_t Piano = 0;                                                // 16897
    template <class M>
    void Mappa(M& m)
    {
        m(0, NumAppoggi);
        for (int i = 1; i <= MaxAppoggi; ++i) MappaIn(m, 4 + 560 * static_cast<std::size_t>(i - 1), Appoggi[i]);
        MappaIn(m, 16804, SbalzoSx); MappaIn(m, 16848, SbalzoDx); m(16892, Lato); m(16893, TipoSolaio); m(16897, Piano);
    }
    bool operator==(const TSolaiATrCont&) const = default;
};

// Floor typology (426 bytes). Slab kind at byte 25: 0 cast joists and blocks,
// 1 precast joists, 2 solid slab, ... up to 13.
struct TSolaio {
    static constexpr std::size_t Dimensione = 426;
    std::string Nome;                    // 0, ShortString[20]
    int32_t Id = 0;                      // 21
    uint8_t Tipo = 0;                    // 25
    float Spessore = 0;                  // 26 (cm)
    float SpessoreSoletta = 0;           // 30
    float Interasse = 0;                 // 34, joist spacing
    float LarghezzaTravetto = 0;         // 38
    float PesoProprio = 0;               // 42 (daN/m²)
    uint8_t NumMatCls = 0, NumMatAcc = 0; // 46, 47
    float AltezzaBlocco = 0;             // 48
    // The pitch of the joists (timber floors included): their spacing.
    float PassoTravetti() const { return Interasse; }
    template <class M>
    void Mappa(M& m)
    {
        m(0, Stringa(Nome, 20)); m(21, Id); m(25, Tipo); m(26, Spessore); m(30, SpessoreSoletta); m(34, Interasse);
        m(38, LarghezzaTravetto); m(42, PesoProprio); m(46, NumMatCls); m(47, NumMatAcc); m(48, AltezzaBlocco);
    }
    bool operator==(const TSolaio&) const = default;
};

// The producer's values of a prestressed-joist floor (kind 12): joists per
// rib, joist width and height (cm), the service moment (daN*m per metre of
// floor) and shear (daN per metre) the producer declares, the contact
// perimeter between the joists and the cast concrete (cm per metre) and the
// bond stress along it (daN/cm²).
struct TTravettiSolaio {
    uint8_t DueTravetti = 0;
    float BTrav = 0, HTrav = 0;
    float MomServPerMetro = 0, TaglServPerMetro = 0, PerimContattoPerMetro = 0, Taob = 0;
    bool operator==(const TTravettiSolaio&) const = default;
};

// The lattice girders of a kind-4 floor: girders per rib, girder height,
// rib width per girder and precast base thickness (cm); diameters of the
// top chord, of each of the two bottom chords and of the diagonals, the
// added bottom bars per girder and their diameter (mm); the diagonals'
// inclination (degrees).
struct TTralicciSolaio {
    uint8_t DueTralicci = 0;
    float Htral = 0, Btral = 0, Hfondello = 0;
    uint8_t FiSup = 0, FiInf = 0, FiDiag = 0, NumAgg = 0, FiAgg = 0;
    float AlfaGradi = 0;
    bool operator==(const TTralicciSolaio&) const = default;
};

// The bars an existing floor has in each rib, lengths as fractions of the
// span: group 1 straight top (nT of dT mm) and bottom (nB of dB); group 2
// bent bars (nG of dG), on top for aG of the span from the first support and
// bG before the second, at the bottom between; group 3 support bars, nL of
// dL over aL at the first support, nR of dR over bR at the second; solid
// zones at the supports (kind 0 none, 1 solid, 2 semi-solid) over fA, fB.
struct TFerriSolaioDati {
    uint8_t nT = 0, dT = 0, nB = 0, dB = 0, nG = 0, dG = 0;
    float aG = 0, bG = 0;
    uint8_t nL = 0, dL = 0, nR = 0, dR = 0;
    float aL = 0, bR = 0;
    uint8_t zA = 0, zB = 0;
    float fA = 0, fB = 0;
    bool Definiti() const { return nT > 0 || nB > 0; }
    bool operator==(const TFerriSolaioDati&) const = default;
};

// Strengthening of an existing floor: kind 0 none, 20 bonded FRP (FRP
// material number), 21 bonded steel plate (structural steel number), 22 a
// concrete topping connected to the floor (concrete and mesh steel
// numbers). FRP and plates: width, plies and thickness (mm), distances of
// the layer's ends from the support faces (cm). Topping: thickness (mm),
// mesh bars per metre and their diameter (mm), connectors' spacing (cm),
// slip modulus of one connector (daN/cm), stud diameter and height (mm) and
// the stud's resistance on the steel side (daN).
struct TRinforzoSolaioDati {
    uint8_t Tipo = 0;
    uint8_t NumMat = 0, NumMatAcc = 0;
    float Larghezza = 0, NumStrati = 1, Spessore = 0, DistInizio = 0, DistFine = 0;
    float SpessoreGetto = 0, BarrePerMetro = 0;
    uint8_t FiRete = 0;
    float PassoConnettori = 0, RigidezzaConnettore = 0, FiConnettore = 0, HConnettore = 0, PrdAcciaio = 0;
    bool operator==(const TRinforzoSolaioDati&) const = default;
};

// How a floor type is drawn on the formwork plan: the length of one hollow
// block along its row and the width of a transverse rib (cm; 0 not given:
// the rows are drawn whole, the ribs as wide as a joist), and the height of
// the timber joists of a timber floor (cm; their width is the type's joist
// width, their pitch its joist spacing). A cast floor (kind 0) may make its
// semi-solid bands by widening every rib instead of leaving out blocks on
// alternate rows: `AllargamentoFasceSemipiene` is the concrete the band
// adds to a rib (cm, half on each side; 0: alternate rows, as before); it
// is cast on temporary props at `PassoPuntelli` (cm; 0 not given: the
// balcony schemes mark no props).
struct TDisegnoSolaioDati {
    float LunghezzaPignatta = 0;
    float LarghezzaNervTrasversale = 0;
    float AltezzaTravettoLegno = 0;
    float AllargamentoFasceSemipiene = 0;
    float PassoPuntelli = 0;
    bool operator==(const TDisegnoSolaioDati&) const = default;
};

// Timber beams under planking and a slab cast on metal connectors (floor
// kind 13): the model's timber materials of the beams and of the planking
// (0 not given), the planking's thickness, the connectors' spacing across
// the beam and along it in the end zones, their diameter, the lengths
// embedded in the concrete and driven into the timber (mm), and the
// connectors of one row. The beams' height is the one the type draws
// (`TDisegnoSolaioDati::AltezzaTravettoLegno`).
struct TLegnoClsSolaioDati {
    uint8_t NumLegnoTravi = 0, NumLegnoTavolato = 0;
    float SpessoreTavolato = 0;
    float InterasseConnTrasv = 0, InterasseConnLong = 0, DiamConnettori = 0;
    float LunghezzaCls = 0, LunghezzaLegno = 0;
    uint8_t NumFile = 1;
    bool operator==(const TLegnoClsSolaioDati&) const = default;
};

// Floor-type entry of the general data (1,434 bytes): the typology starts 8
// bytes in; byte 438 is the floor-strengthening number (0 none). From data
// version 1 (byte 448) the entry also keeps the joists, the girders, the
// given bars and the strengthening of the floor; an entry of version 0 (every
// archive written before) reads them as not given. From data version 2
// (byte 584) it keeps how the floor is drawn, from version 3 (byte 596) with
// the ribs' widening in the semi-solid bands and the props' spacing, from
// version 4 (byte 604) with the timber-concrete data; an older entry reads
// what it did not know as not given.
struct TTipoSolaio {
    static constexpr std::size_t Dimensione = 1434;
    static constexpr uint8_t VersioneDatiCorrente = 4;
    int32_t Numero = 0;                  // 0
    uint8_t Usato = 0;                   // 4
    TSolaio Solaio;                      // 8..433
    uint8_t Consolidamento = 0;          // 438
    float G2 = 0, Q = 0;                 // 439, 443: default loads (daN/m²)
    uint8_t DestUso = 0;                 // 447
    uint8_t VersioneDati = VersioneDatiCorrente; // 448
    TTravettiSolaio Travetti;            // 449..473
    TTralicciSolaio Tralicci;            // 474..495
    TFerriSolaioDati Ferri;              // 496..531
    TRinforzoSolaioDati Rinforzo;        // 532..583
    TDisegnoSolaioDati Disegno;          // 584..603
    TLegnoClsSolaioDati LegnoCls;        // 604..630
    template <class M>
    void Mappa(M& m)
    {
        m(0, Numero); m(4, Usato); MappaIn(m, 8, Solaio); m(438, Consolidamento); m(439, G2); m(443, Q); m(447, DestUso);
        m(448, VersioneDati);
        auto& t = Travetti;
        m(449, t.DueTravetti); m(450, t.BTrav); m(454, t.HTrav); m(458, t.MomServPerMetro); m(462, t.TaglServPerMetro);
        m(466, t.PerimContattoPerMetro); m(470, t.Taob);
        auto& g = Tralicci;
        m(474, g.DueTralicci); m(475, g.Htral); m(479, g.Btral); m(483, g.Hfondello); m(487, g.FiSup); m(488, g.FiInf);
        m(489, g.FiDiag); m(490, g.NumAgg); m(491, g.FiAgg); m(492, g.AlfaGradi);
        auto& f = Ferri;
        m(496, f.nT); m(497, f.dT); m(498, f.nB); m(499, f.dB); m(500, f.nG); m(501, f.dG); m(502, f.aG); m(506, f.bG);
        m(510, f.nL); m(511, f.dL); m(512, f.nR); m(513, f.dR); m(514, f.aL); m(518, f.bR); m(522, f.zA); m(523, f.zB);
        m(524, f.fA); m(528, f.fB);
        auto& r = Rinforzo;
        m(532, r.Tipo); m(533, r.NumMat); m(534, r.NumMatAcc); m(535, r.Larghezza); m(539, r.NumStrati);
        m(543, r.Spessore); m(547, r.DistInizio); m(551, r.DistFine); m(555, r.SpessoreGetto); m(559, r.BarrePerMetro);
        m(563, r.FiRete); m(564, r.PassoConnettori); m(568, r.RigidezzaConnettore); m(572, r.FiConnettore);
        m(576, r.HConnettore); m(580, r.PrdAcciaio);
        auto& z = Disegno;
        m(584, z.LunghezzaPignatta); m(588, z.LarghezzaNervTrasversale); m(592, z.AltezzaTravettoLegno);
        m(596, z.AllargamentoFasceSemipiene); m(600, z.PassoPuntelli);
        auto& w = LegnoCls;
        m(604, w.NumLegnoTravi); m(605, w.NumLegnoTavolato); m(606, w.SpessoreTavolato); m(610, w.InterasseConnTrasv);
        m(614, w.InterasseConnLong); m(618, w.DiamConnettori); m(622, w.LunghezzaCls); m(626, w.LunghezzaLegno);
        m(630, w.NumFile);
        // An entry read from before a version knew these: whatever its bytes
        // hold, they are not the floor's data; it is then an entry of the
        // current version with nothing given. (Writing maps a copy, after
        // its bytes are out.)
        if (VersioneDati < 1) {
            Travetti = {};
            Tralicci = {};
            Ferri = {};
            Rinforzo = {};
        }
        if (VersioneDati < 2)
            Disegno = {};
        if (VersioneDati < 3)
            Disegno.AllargamentoFasceSemipiene = Disegno.PassoPuntelli = 0;
        if (VersioneDati < 4)
            LegnoCls = {};
        if (VersioneDati < VersioneDatiCorrente)
            VersioneDati = VersioneDatiCorrente;
    }
    bool operator==(const TTipoSolaio&) const = default;
};

// One layer of a masonry infill typology: the layers marked connected
// carry load and resist, the others are mass the connected ones carry.
struct TStratoTipoTamponamento {
    std::string Descrizione;             // ShortString[20]
    float Spessore = 0;                  // cm
    float Peso = 0;                      // daN/m³
    uint8_t Connesso = 0;
    bool operator==(const TStratoTipoTamponamento&) const = default;
};

// Infill typology (990 bytes): mortar class at 670, generic typology at 784.
// From data version 1 (byte 47) the entry also keeps its kind (byte 48: 0
// masonry rigidly connected to the frame, 1 anchored curtain closure), its
// layers (count at 49, eleven 30-byte layers from 66) and, for an anchored
// closure, the design axial resistances of the anchor to the panel and of
// the connection to the structure and how many of each a square metre of
// closure has. An entry of version 0 (every archive written before) is one
// connected layer of the typology's thickness and weight, rigidly connected.
// With layers, the typology's thickness and weight are their sums; an
// anchored closure is one layer of the typology's thickness and weight.
// From data version 2 the masonry keeps the characteristic strength of its
// blocks fbk (byte 713) and the mean strength of its mortar fm (717); 0 is
// a value not given (every entry of an older version): fbk then follows
// from the modulus (E/1000) and fm from the mortar class.
struct TTipoTamponamento {
    static constexpr std::size_t Dimensione = 990;
    static constexpr uint8_t VersioneDatiCorrente = 2;
    static constexpr std::size_t MaxStrati = 11, OffStrati = 66, DimStrato = 30;
    std::string Nome;                    // 0, ShortString[30]
    float Peso = 0;                      // 31 (daN/m²)
    float Spessore = 0;                  // 35 (cm)
    float ModuloElastico = 0;            // 39
    float ResistenzaTaglio = 0;          // 43
    uint8_t VersioneDati = VersioneDatiCorrente;  // 47
    uint8_t Tipo = 0;                    // 48: 0 rigidly connected, 1 anchored closure
    float ResAncoraggio = 0;             // 50: Rcr, anchor/panel (daN)
    float ResConnessione = 0;            // 54: Rar, connection to the structure (daN)
    float AncoraggiMq = 0;               // 58: anchors per m² (0: one per panel)
    float ConnessioniMq = 0;             // 62: connections per m² (0: one per panel)
    std::vector<TStratoTipoTamponamento> Strati;  // 49 count, 66.. (at most 11)
    int32_t ClasseMalta = 0;             // 670: 1..5 M2,5 M5 M10 M15 M20; 0 not given (the weakest)
    float ResistenzaBlocchi = 0;         // 713: fbk (daN/cm²), 0 not given
    float ResistenzaMalta = 0;           // 717: fm (daN/cm²), 0 not given
    uint8_t TipologiaGenerica = 0;       // 784
    // The data version the entry was read with (not stored, not compared):
    // the reader tells the user which values an older archive lacked.
    struct TVersioneLetta {
        uint8_t Valore = VersioneDatiCorrente;
        bool operator==(const TVersioneLetta&) const { return true; }
    } VersioneLetta;
    template <class M>
    void Mappa(M& m)
    {
        m(0, Stringa(Nome, 30)); m(31, Peso); m(35, Spessore); m(39, ModuloElastico); m(43, ResistenzaTaglio);
        m(47, VersioneDati);
        VersioneLetta.Valore = VersioneDati;
        m(48, Tipo); m(50, ResAncoraggio); m(54, ResConnessione); m(58, AncoraggiMq);
        m(62, ConnessioniMq);
        // The layers only from version 1: older bytes there are not texts.
        uint8_t n = VersioneDati < 1 ? 0 : static_cast<uint8_t>(std::min(Strati.size(), MaxStrati));
        if (VersioneDati >= 1)
            m(49, n);
        if (n > MaxStrati)
            throw vantor::EFileDanneggiato("Record danneggiato: tipologia di tamponamento con più di 11 strati");
        Strati.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            auto& s = Strati[k];
            const std::size_t o = OffStrati + DimStrato * k;
            m(o, Stringa(s.Descrizione, 20)); m(o + 21, s.Spessore); m(o + 25, s.Peso); m(o + 29, s.Connesso);
        }
        m(670, ClasseMalta); m(713, ResistenzaBlocchi); m(717, ResistenzaMalta); m(784, TipologiaGenerica);
        // An entry read from before a version knew these: whatever those
        // bytes hold, they are not its data (writing maps a copy, after its
        // bytes are out).
        if (VersioneDati < 1) {
            Tipo = 0;
            ResAncoraggio = ResConnessione = AncoraggiMq = ConnessioniMq = 0;
            Strati.clear();
        }
        if (VersioneDati < 2)
            ResistenzaBlocchi = ResistenzaMalta = 0;
        if (VersioneDati < VersioneDatiCorrente)
            VersioneDati = VersioneDatiCorrente;
    }
    // The mortar of a class: its name ("M2,5" .. "M20"; class 0, not
    // given, is read as the weakest) and the least mean compressive
    // strength the class stands for (daN/cm²: 25, 50, 100, 150, 200).
    static std::string TestoClasseMalta(int classe)
    {
        static const char* nomi[] = {"M2,5", "M5", "M10", "M15", "M20"};
        return nomi[std::clamp(classe, 1, 5) - 1];
    }
    static float ResistenzaClasseMalta(int classe)
    {
        static const float fm[] = {25, 50, 100, 150, 200};
        return fm[std::clamp(classe, 1, 5) - 1];
    }
    // The values the masonry is checked with: fbk as given, else E/1000
    // (0 without a modulus either); fm as given, else the class's.
    float ResistenzaBlocchiUsata() const
    {
        if (ResistenzaBlocchi > 0)
            return ResistenzaBlocchi;
        return ModuloElastico > 0 && ModuloElastico < 1e30f ? ModuloElastico / 1000.0f : 0.0f;
    }
    float ResistenzaMaltaUsata() const
    {
        return ResistenzaMalta > 0 ? ResistenzaMalta : ResistenzaClasseMalta(ClasseMalta);
    }
    bool operator==(const TTipoTamponamento&) const = default;
};

// Precast beam type (1,174 bytes): kind byte at 265, concrete number at 267.
// The kind is also the mode of the phase-1 lattice: 0 on a steel base plate,
// 1 on a precast concrete base, 2 with no phase-1 check. The precast height
// is the base's thickness (plate or concrete).
struct TTipoREP_BEAM {
    static constexpr std::size_t Dimensione = 1174;
    std::string Nome;                    // 0, ShortString[40]
    int32_t AltezzaPrefabbricato = 0;    // 41 (mm)
    uint8_t Tipo = 0;                    // 265
    uint8_t NumMatCls = 0;               // 267
    uint8_t AutoPortante = 0;            // 268: the lattice carries the fresh slab alone (no props)
    uint8_t NumMatAcciaio = 0;           // 269: reinforcing-steel number of the lattice (1..10)
    uint8_t DiamCorrenteSup = 0;         // 270: bars of the top chord (mm)
    uint8_t DiamCorrenteInf = 0;         // 271: bars of the bottom chord, or the plate's width in kind 0 (mm)
    template <class M>
    void Mappa(M& m)
    {
        m(0, Stringa(Nome, 40)); m(41, AltezzaPrefabbricato); m(265, Tipo); m(267, NumMatCls);
        m(268, AutoPortante); m(269, NumMatAcciaio); m(270, DiamCorrenteSup); m(271, DiamCorrenteInf);
    }
    bool operator==(const TTipoREP_BEAM&) const = default;
};

// Lattice-beam (PREM) type of the general data (64 bytes, at most 10 types).
// A type flagged not self-supporting is propped while the slab is cast, so
// its beams do not work alone in the first construction phase. The category
// is the layout of the lattice's base: 0 chords only, 1 steel base plate,
// 2 concrete base (see corlin::Jx_PREM).
struct TTipoPREM {
    static constexpr std::size_t Dimensione = 64;
    std::string Nome;                    // 0, ShortString[30]
    uint8_t Categoria = 0;               // 31
    uint8_t NonAutoportante = 0;         // 32
    uint8_t Fondello = 0;                // 33: bottom-plate code of the exchange files
    float DiamCorrenteSup = 0;           // 34: bars of the top chord (cm)
    float DiamCorrenteInf = 0;           // 38: bars of the bottom chord, or the plate's width in category 1 (cm)
    float SpessoreFondello = 0;          // 42: thickness of the base (cm)
    template <class M>
    void Mappa(M& m)
    {
        m(0, Stringa(Nome, 30)); m(31, Categoria); m(32, NonAutoportante); m(33, Fondello);
        m(34, DiamCorrenteSup); m(38, DiamCorrenteInf); m(42, SpessoreFondello);
    }
    bool operator==(const TTipoPREM&) const = default;
};

// Beam line between two fixed lines.
struct TTrave {
    int32_t Filo1 = 0, Filo2 = 0;
    int16_t Sezione = 0;
    int32_t NumAsta = 0;            // the member it makes on its storey
    int32_t Carico = 0;             // load element, < 1 none
    float DeltaZIni = 0, DeltaZFin = 0;
    vantor::TArrayChk<int32_t, 1, 4> IndiciVerifichePlinti{};
    template <class A>
    void Visita(A& a) { a(Filo1); a(Filo2); a(Sezione); a(NumAsta); a(Carico); a(DeltaZIni); a(DeltaZFin); a(IndiciVerifichePlinti); }
    bool operator==(const TTrave&) const = default;
};

// Column on a fixed line at a storey: section type at 0 (0 none), height at 2.
struct TPilastro {
    static constexpr std::size_t Dimensione = 24;
    int16_t Sezione = 0;     // 0
    float Altezza = 0;       // 2 (cm)
    int32_t NumAsta = 0;     // 6
    float QuotaIni = 0;      // 10
    float QuotaFin = 0;      // 14
    float Rotazione = 0;     // 18
    template <class M>
    void Mappa(M& m) { m(0, Sezione); m(2, Altezza); m(6, NumAsta); m(10, QuotaIni); m(14, QuotaFin); m(18, Rotazione); }
    bool operator==(const TPilastro&) const = default;
};

// Plinth on a fixed line: plinth-type number first (0 none).
struct TPlinto {
    int32_t Tipo = 0;
    int32_t ColonnaStrati = 0;      // 1..10, < 1 none
    float Rotazione = 0, EccX = 0, EccY = 0;
    vantor::TArrayChk<int32_t, 1, 4> IndiciSef{};
    vantor::TArrayChk<uint8_t, 1, 4> TipiIndiciSef{};
    int32_t IndiceVerifica = 0;
    template <class A>
    void Visita(A& a) { a(Tipo); a(ColonnaStrati); a(Rotazione); a(EccX); a(EccY); a(IndiciSef); a(TipiIndiciSef); a(IndiceVerifica); }
    bool operator==(const TPlinto&) const = default;
};

// Fixed grid line: plan position and angle; position code 1..9.
struct TFilo {
    float X = 0, Y = 0, Z = 0, Angolo = 0;
    uint8_t Tipo = 0;
    template <class A>
    void Visita(A& a)
    {
        // Format 1 kept only the plan position and the angle.
        if (a.versione >= 2) { a(X); a(Y); a(Z); a(Angolo); a(Tipo); }
        else { a(X); a(Y); a(Angolo); }
    }
    bool operator==(const TFilo&) const = default;
};

// Cantilever side of a load element (739 bytes inside the record): two
// extents (int16, a balcony when one > 0), floor-type number at 38.
struct TLatoCarico {
    int16_t Sporto1 = 0, Sporto2 = 0;   // 0, 2 (cm)
    float G1 = 0, G2 = 0, Q = 0;        // 4, 8, 12
    uint8_t TipoSolaio = 0;             // 38
    template <class M>
    void Mappa(M& m) { m(0, Sporto1); m(2, Sporto2); m(4, G1); m(8, G2); m(12, Q); m(38, TipoSolaio); }
    bool operator==(const TLatoCarico&) const = default;
};

// Load element between two fixed lines (floor panel, balcony, stairs,
// infill). Kinds: 0, 2, 4 generic; 1 stairs; 3 balconies; 5 floor panels.
struct TCarico {
    static constexpr std::size_t Dimensione = 2964;
    int32_t Filo1 = 0, Filo2 = 0;       // 0, 4
    uint8_t Tipo = 0;                   // 8
    uint8_t TipoSolaio1 = 0, TipoSolaio2 = 0; // 9, 10
    int32_t TipoTamponamento = 0;       // 11
    float RapportoPieni = 0;            // 15
    float LuceDx = 0, LuceSx = 0;       // 19, 23: panel spans each side (cm)
    int32_t IndiceVerifica = 0;         // 27
    int32_t IndiceVerificaMuro = 0;     // 31
    vantor::TArrayChk<TCarDist, 1, MaxAzioniUtente> CarUtente{}; // 35 + 28(a−1)
    TLatoCarico LatoDx, LatoSx;         // 1486, 2225
    template <class M>
    void Mappa(M& m)
    {
        m(0, Filo1); m(4, Filo2); m(8, Tipo); m(9, TipoSolaio1); m(10, TipoSolaio2); m(11, TipoTamponamento);
        m(15, RapportoPieni); m(19, LuceDx); m(23, LuceSx); m(27, IndiceVerifica); m(31, IndiceVerificaMuro);
        for (int a = 1; a <= MaxAzioniUtente; ++a) MappaIn(m, 35 + 28 * static_cast<std::size_t>(a - 1), CarUtente[a]);
        MappaIn(m, 1486, LatoDx); MappaIn(m, 2225, LatoSx);
    }
    bool operator==(const TCarico&) const = default;
};

// Strengthening record of a member or node. Banded flag at 4, material 5,
// element kind 6 (1, 2 column jacket/wrap; 3, 4 beam FRP; 5 beam straps; 6
// column straps; 7 node CAM), layout 7, class at 1454 (0 FRP wraps, 1 steel
// jacket, 2 steel straps). The zone and strip blocks are kept as bytes.
struct TRecordFrp {
    static constexpr std::size_t Dimensione = 1456;
    vantor::TImmagineByte<Dimensione> Byte;
    uint8_t Fasciato() const { return Byte.Get<uint8_t>(4); }
    uint8_t Materiale() const { return Byte.Get<uint8_t>(5); }
    uint8_t TipoElemento() const { return Byte.Get<uint8_t>(6); }
    uint8_t Disposizione() const { return Byte.Get<uint8_t>(7); }
    uint8_t Classe() const { return Byte.Get<uint8_t>(1454); }
    void Imposta(uint8_t fasciato, uint8_t materiale, uint8_t tipoElemento, uint8_t disposizione, uint8_t classe)
    {
        Byte.Set<uint8_t>(4, fasciato); Byte.Set<uint8_t>(5, materiale); Byte.Set<uint8_t>(6, tipoElemento);
        Byte.Set<uint8_t>(7, disposizione); Byte.Set<uint8_t>(1454, classe);
    }
    template <class A>
    void Visita(A& a) { a(Byte); }
    bool operator==(const TRecordFrp&) const = default;
};

// Data of a concrete-filled tube column asked of the host (36 bytes).
struct TEventoGetDatiPilComp_Info {
    static constexpr std::size_t Dimensione = 36;
    uint8_t SpessoreMinimo = 0;   // 0, first thickness tried
    uint8_t Riservato = 0;        // 1, passed on, not read
    uint8_t PassoSpessore = 0;    // 2
    float q = 0;                  // 4
    float Lato1 = 0, Lato2 = 0;   // 8, 12
    float Diametro = 0;           // 16
    float fy = 0;                 // 20
    float PesoCls = 0;            // 24
    float PesoAcciaio = 0;        // 28
    uint16_t Forma = 'C';         // 32, 'C' circular, 'R' rectangular (a 2-byte Char)
    uint8_t TipoProgetto = 0;     // 34: 0, 1, 2
    uint8_t MantieniMinimo = 0;   // 35
    template <class M>
    void Mappa(M& m)
    {
        m(0, SpessoreMinimo); m(1, Riservato); m(2, PassoSpessore); m(4, q); m(8, Lato1); m(12, Lato2); m(16, Diametro);
        m(20, fy); m(24, PesoCls); m(28, PesoAcciaio); m(32, Forma); m(34, TipoProgetto); m(35, MantieniMinimo);
    }
    bool operator==(const TEventoGetDatiPilComp_Info&) const = default;
};

// Lattice girder of a member: two supports (node index, −1 none), at most 250
// members and 150 nodes. Member values are stored ×100 in unsigned bytes.
struct TTRV_Asta {
    int16_t Sezione = 0, Ni = 0, Nf = 0;
    uint8_t Flag1 = 0, Flag2 = 0;
    vantor::TArrayChk<uint8_t, 1, 12> Valori{};
    uint8_t ConnIni = 0, ConnFin = 0;
    template <class A>
    void Visita(A& a) { a(Sezione); a(Ni); a(Nf); a(Flag1); a(Flag2); a(Valori); a(ConnIni); a(ConnFin); }
    bool operator==(const TTRV_Asta&) const = default;
};
struct TTRV_Nodo {
    float X = 0, Y = 0;
    uint8_t Flag = 0;
    template <class A>
    void Visita(A& a) { a(X); a(Y); a(Flag); }
    bool operator==(const TTRV_Nodo&) const = default;
};
struct TTRV_Dati {
    static constexpr int MaxAste = 250, MaxNodi = 150;
    int16_t Appoggio1 = -1, Appoggio2 = -1;
    std::vector<TTRV_Asta> Aste;
    std::vector<TTRV_Nodo> Nodi;
    template <class A>
    void Visita(A& a) { a(Appoggio1); a(Appoggio2); a(Aste); a(Nodi); }
    // Empty text when the girder fits the record, else the Italian reason.
    std::string Controlla() const;
    bool operator==(const TTRV_Dati&) const = default;
};

// Storey and number of an element.
struct TPianoNum {
    int32_t Piano = 0, Num = 0;
    bool operator==(const TPianoNum&) const = default;
};
inline TPianoNum piano_num(int s, int n) { return {s, n}; }
using TVetPiano_Num = std::vector<TPianoNum>;

// Change notice of the model: operation (sub-code) in bits 0..7, element code
// in bits 8..15, the field set in bits 16..23.
using TEventoModifica_Info = int32_t;
int32_t GetEventoModifica_Info(int codiceElemento, int codiceOperazione, std::initializer_list<int> campi = {});

// Element codes of the change notice.
namespace CodiceElemento {
constexpr int Vista = 0;           // display only: nothing is invalidated
constexpr int DatiGenerali = 1;
constexpr int Tipologie = 3;       // section and material types
constexpr int FiliFissi = 6;
constexpr int Piani = 10;
constexpr int Nodi = 11;
constexpr int Aste = 12;
constexpr int Muri = 13;
constexpr int DatiVerifica = 14;   // data read only by the checks (rebar input, exclusions)
constexpr int Telai = 15;
constexpr int SolaiMaglie = 16;
constexpr int SolaiPlatee = 17;
constexpr int Volte = 18;
constexpr int Carichi = 19;
constexpr int Plinti = 20;
constexpr int Consolidamenti = 28; // strengthening records
constexpr int Armature = 29;       // rebar sets of existing members
constexpr int Archivio = 33;       // 12 import, 13 open, 14 new
} // namespace CodiceElemento
namespace CodiceOperazione {
constexpr int CreatoUno = 0, CreatiPiu = 1, Eliminato = 2, EliminatiPiu = 3, ModificatoUno = 4, ModificatiPiu = 5;
} // namespace CodiceOperazione

} // namespace nubrel
