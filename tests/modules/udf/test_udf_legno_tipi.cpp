// The timber joints of the building handed to our timber designer: the
// model it receives (columns a quarter turn more than in the joint model),
// the beam ends on columns with the kinds it designs there, and the four
// kinds laid out at the fewest fasteners for a 20 kN end shear across the
// grain of a GL24h beam 120 x 240 (figures of
// riferimenti/unioni_legno_tipi.py). A plate pulled across the rows is
// read with its holes along the force. The inserted plate's support side,
// the plate in the timber column, designed as the beam's (figures of
// riferimenti/lato_supporto_legno.py); the angles' support side left to
// the engineer and said.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_DistintaAste.h"
#include "modules/udf/UDF_UnioniLegnoModello.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "support/ControlloDxf.h"

using namespace udf;
namespace prg = udf::progettisti;

namespace udf_legno_tipi {

// The refusal of a joint of kind k at a node brace c meets; `porta` the
// kind of the same place whose plate carries the brace, named after it.
std::string TestoNodoAlControvento(TEnumUnioni k, int32_t c, TEnumUnioni porta = UNI_none)
{
    return "Unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\" non applicabile: il controvento " + std::to_string(c) +
           " arriva nel nodo e l'unione non ne porta la forza: collegare il controvento con un'unione propria fuori "
           "dal nodo o progettare il nodo a parte" +
           (porta == UNI_none ? std::string()
                              : "; l'unione \"" + TUdf_Dati::DescrizioneUnione(porta) +
                                    "\" di questa posizione lo porta sulla sua piastra");
}

// The example building with every member a GL24h 12 x 24.
void EdificioInLegno(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsempio(m);
    auto& gl = m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    gl.Nome = "GL24h";
    gl.fk = 240;
    gl.E = 115000;
    gl.PesoSpecifico = 420;
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "Legno 12x24";
    s.TipoMateriale = 3;
    s.NumMateriale = 1;
    s.D[1] = 12;
    s.D[2] = 24;
    const int tipo = m.AggiungiTipologia(s);
    for (int p = 0; p <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
            m.GestioneAste.setTipSezione(p, n, tipo);
}

struct TEdificio {
    nubrel::TInputMovra m;
    std::unique_ptr<TUdf_Dati> d;
    TEdificio()
    {
        EdificioInLegno(m);
        d = std::make_unique<TUdf_Dati>(std::filesystem::path{}, "prova", &m, nullptr, nullptr);
        d->ImportaSezioni();
        d->LeggeArchivio(true);
    }
};

TEST(UdfLegnoTipi, ModelloConsegnato)
{
    TEdificio e;
    const auto& d = *e.d;
    const auto mp = ModelloProgettistaLegno(d);
    ASSERT_EQ(static_cast<int>(mp.Nodi.size()), d.NumNodi);
    for (int i = 1; i <= d.NumNodi; ++i) {
        EXPECT_DOUBLE_EQ(mp.Nodi[i - 1].x, 10.0 * d.Nodo(i).x);
        EXPECT_DOUBLE_EQ(mp.Nodi[i - 1].z, 10.0 * d.Nodo(i).z);
        EXPECT_EQ(mp.Nodi[i - 1].NodoGlo, d.Nodo(i).Num_NodoGlo);
    }
    int colonne = 0, travi = 0;
    for (const auto& a : mp.Aste) {
        const auto& o = d.Asta(a.Asta);
        EXPECT_EQ(a.Noi + 1, o.Noi);
        EXPECT_EQ(a.Nof + 1, o.Nof);
        if (!o.ElemTrave) {
            ++colonne;
            EXPECT_EQ(a.Funzione, 2);
            EXPECT_DOUBLE_EQ(a.Rotazione, o.RotAsse + 90.0);
        } else {
            ++travi;
            EXPECT_EQ(a.Funzione, 1);
            EXPECT_DOUBLE_EQ(a.Rotazione, o.RotAsse);
        }
    }
    EXPECT_EQ(colonne, 3 * 9);
    EXPECT_EQ(travi, 4 * 12);
    // The further beams' codes.
    TUdf_Dati_Asta a;
    a.ElemTrave = true;
    const int attesi[] = {1, 4, 3, 5, 6, 1, 0, 1};
    for (uint8_t k = 0; k < 8; ++k) {
        a.TipoElemMetallico = k;
        EXPECT_EQ(FunzioneAstaLegno(a), attesi[k]) << int(k);
    }
}

// Every beam end of storeys 1 to 3 rests on the column below it; the
// foundation's beams, at the columns' feet, only where one ends across a
// line running on (the middle of each side of the grid: four); at the
// middle crossing none. After them the columns' feet on a foundation beam
// running on under them (the middles of the sides and the middle: five),
// none on a column below where beams meet them.
TEST(UdfLegnoTipi, PosizioniSulleColonne)
{
    TEdificio e;
    const auto pos = PosizioniUnioniLegno(*e.d);
    ASSERT_EQ(pos.size(), 3u * 12u * 2u + 4u + 5u);
    int suTrave = 0, opposte = 0, piedi = 0;
    for (const auto& p : pos) {
        if (p.Base) {
            ++piedi;
            EXPECT_EQ(e.d->Nodo(p.Nodo).Piano, 0);
            EXPECT_FALSE(e.d->Asta(p.Asta).ElemTrave);
            EXPECT_TRUE(e.d->Asta(p.Supporto).ElemTrave);
            EXPECT_EQ(p.Tipi, (std::vector<TEnumUnioni>{UNI_UdfLE_17, UNI_UdfLE_18, UNI_UdfLE_21}));
            continue;
        }
        EXPECT_EQ(piedi, 0) << "i piedi delle colonne dopo le travi";
        if (!p.SuColonna) {
            ++suTrave;
            EXPECT_EQ(e.d->Nodo(p.Nodo).Piano, 0);
            EXPECT_TRUE(e.d->Asta(p.Supporto).ElemTrave);
            EXPECT_EQ(p.Tipi, (std::vector<TEnumUnioni>{UNI_UdfLE_03, UNI_UdfLE_23, UNI_UdfLE_05, UNI_UdfLE_07}));
            continue;
        }
        const auto& c = e.d->Asta(p.Supporto);
        EXPECT_FALSE(c.ElemTrave);
        EXPECT_LT(e.d->Nodo(c.Noi == p.Nodo ? c.Nof : c.Noi).z, e.d->Nodo(p.Nodo).z);
        EXPECT_GE(e.d->Nodo(p.Nodo).Piano, 1);
        // With a beam of its section on the other side on its line, the
        // plate through the column into both.
        if (p.Opposta) {
            ++opposte;
            const auto& o = e.d->Asta(p.Opposta);
            EXPECT_TRUE(o.ElemTrave);
            EXPECT_TRUE(o.Noi == p.Nodo || o.Nof == p.Nodo);
            EXPECT_EQ(o.Tip, e.d->Asta(p.Asta).Tip);
            EXPECT_EQ(p.Tipi, (std::vector<TEnumUnioni>{UNI_UdfLE_01, UNI_UdfLE_02, UNI_UdfLE_14, UNI_UdfLE_22,
                                                        UNI_UdfLE_04, UNI_UdfLE_06}));
        } else
            EXPECT_EQ(p.Tipi, (std::vector<TEnumUnioni>{UNI_UdfLE_01, UNI_UdfLE_02, UNI_UdfLE_22, UNI_UdfLE_04,
                                                        UNI_UdfLE_06}));
        const auto& n = e.d->Nodo(p.Nodo);
        EXPECT_EQ(p.Identificativo, "Nodo P=" + std::to_string(n.Piano) + " F=" + std::to_string(n.Num_Filo) +
                                        " A=" + std::to_string(p.Asta));
    }
    EXPECT_EQ(suTrave, 4);
    // Per storey the four middles of the sides (two each) and the middle
    // column (four).
    EXPECT_EQ(opposte, 3 * 12);
    EXPECT_EQ(piedi, 5);
}

// The shoe and the bearing offered by the support's material, the shoe
// only for a level member; on steel neither, nor any kind on a steel or
// masonry main beam. The plate slotted into the
// column and the angles bolted through it only on a timber column (the
// plate welded to a steel column: below).
TEST(UdfLegnoTipi, ScarpeEAppoggiOffertiDalSupporto)
{
    const struct {
        bool suColonna;
        uint8_t mater;
        bool inclinata;
        std::vector<TEnumUnioni> tipi;
    } casi[] = {
        {true, 3, false, {UNI_UdfLE_01, UNI_UdfLE_02, UNI_UdfLE_22, UNI_UdfLE_04, UNI_UdfLE_06}},
        // A concrete column: neither the slotted plate nor the angles, the
        // plate on its face and the socket.
        {true, 0, false, {UNI_UdfLE_16, UNI_UdfLE_19, UNI_UdfLE_09, UNI_UdfLE_11}},
        // A steel column of no shape that takes a welded plate, a masonry
        // one: no kind, no place listed.
        {true, 2, false, {}},
        {true, 1, false, {}},
        {true, 3, true, {UNI_UdfLE_01, UNI_UdfLE_02, UNI_UdfLE_22, UNI_UdfLE_06}},
        {true, 0, true, {UNI_UdfLE_16, UNI_UdfLE_19, UNI_UdfLE_11}},
        // A timber main beam: the angles, the socket, the shoe and the
        // bearing; the plate of two beams spliced end to end is no kind for
        // a beam running on.
        {false, 3, false, {UNI_UdfLE_03, UNI_UdfLE_23, UNI_UdfLE_05, UNI_UdfLE_07}},
        // A concrete main beam: the plate on its face and the socket,
        // neither the plate slotted into it nor the angles bolted through
        // it.
        {false, 0, false, {UNI_UdfLE_24, UNI_UdfLE_20, UNI_UdfLE_10, UNI_UdfLE_12}},
        // A steel or masonry main beam: no timber kind holds in it, no
        // place listed.
        {false, 2, false, {}},
        {false, 1, false, {}},
        {false, 0, true, {UNI_UdfLE_24, UNI_UdfLE_20, UNI_UdfLE_12}},
    };
    for (const auto& c : casi) {
        TEdificio e;
        auto& d = *e.d;
        const auto pos = PosizioniUnioniLegno(d);
        const auto p = *std::find_if(pos.begin(), pos.end(), [&](const auto& x) { return x.SuColonna == c.suColonna; });
        TUdf_Dati_DimenTipo t = d.Tipo(d.Asta(p.Supporto).Tip);
        t.Mater = c.mater;
        d.Tipi.push_back(t);
        d.Asta(p.Supporto).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
        if (c.inclinata) {
            // The member's far end raised: it rises to the node.
            const auto& a = d.Asta(p.Asta);
            d.Nodo(a.Noi == p.Nodo ? a.Nof : a.Noi).z += 50;
        }
        const auto dopo = PosizioniUnioniLegno(d);
        const auto q = std::find_if(dopo.begin(), dopo.end(),
                                    [&](const auto& x) { return x.Nodo == p.Nodo && x.Asta == p.Asta; });
        if (c.tipi.empty()) {
            EXPECT_EQ(q, dopo.end()) << c.suColonna << " " << int(c.mater);
            continue;
        }
        ASSERT_NE(q, dopo.end());
        EXPECT_EQ(q->Tipi, c.tipi) << c.suColonna << " " << int(c.mater) << " " << c.inclinata;
        // What is offered the designer takes; what is not it refuses.
        prg::TDatiUnioneLegno u;
        std::string err;
        for (const auto k : {UNI_UdfLE_01, UNI_UdfLE_02, UNI_UdfLE_13, UNI_UdfLE_03, UNI_UdfLE_24, UNI_UdfLE_19,
                             UNI_UdfLE_20, UNI_UdfLE_22, UNI_UdfLE_23})
            EXPECT_EQ(DatiUnioneLegno(d, *q, k, 0.8, prg::GammaMUnioniNtc, u, err),
                      std::find(c.tipi.begin(), c.tipi.end(), k) != c.tipi.end())
                << int(c.mater) << " " << int(k);
    }
}

// Two timber beams alone at a node, end to end, are spliced by the plate
// slotted into both: on one line where the model hinges them there, at an
// angle always, the hinge then asked when it is designed, of both beams'
// ends (the two rows of the splice offered and refused alike). A beam
// running on through (its moment at the node), a third member, a concrete
// beam: no splice.
TEST(UdfLegnoTipi, GiuntoTraDueTravi)
{
    const struct {
        const char* caso;
        bool allineate;
        double momento; // daN cm at the two beams' ends (the second's only)
        bool soloSeconda, terza, calcestruzzo;
        bool offerta, progettabile;
    } casi[] = {
        {"in linea, cerniera", true, 0, false, false, false, true, true},
        {"in linea, continua", true, 50000, false, false, false, false, false},
        {"in linea, continua la seconda", true, 50000, true, false, false, false, false},
        {"ad angolo, cerniera", false, 0, false, false, false, true, true},
        {"ad angolo, incastro", false, 50000, false, false, false, true, false},
        {"ad angolo, incastro della seconda", false, 50000, true, false, false, true, false},
        {"in linea, terza asta", true, 0, false, true, false, false, false},
        {"in linea, una in calcestruzzo", true, 0, false, false, true, false, false},
    };
    for (const auto& c : casi) {
        TEdificio e;
        auto& d = *e.d;
        // A node of storey 1 with two beams on one line (or across) among
        // its members: every other member there taken out of the model.
        int32_t nodo = 0, b1 = 0, b2 = 0;
        for (int32_t n = 1; n <= d.NumNodi && !nodo; ++n) {
            if (d.Nodo(n).Piano != 1)
                continue;
            std::vector<int32_t> travi;
            for (int32_t i = 1; i <= d.NumAste; ++i)
                if (d.Asta(i).ElemTrave && (d.Asta(i).Noi == n || d.Asta(i).Nof == n))
                    travi.push_back(i);
            for (int32_t x : travi)
                for (int32_t y : travi) {
                    const auto& a = d.Asta(x);
                    const auto& b = d.Asta(y);
                    const auto dir = [&](const TUdf_Dati_Asta& m) {
                        const auto& i = d.Nodo(m.Noi);
                        const auto& f = d.Nodo(m.Nof);
                        return std::array<double, 3>{f.x - i.x, f.Y - i.Y, f.z - i.z};
                    };
                    const auto u = dir(a), v = dir(b);
                    const double cr = std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                                 u[0] * v[1] - u[1] * v[0]);
                    if (x < y && !nodo && (cr < 1e-6) == c.allineate)
                        nodo = n, b1 = x, b2 = y;
                }
        }
        ASSERT_GT(nodo, 0) << c.caso;
        int32_t terza = 0;
        for (int32_t i = 1; i <= d.NumAste; ++i)
            if (i != b1 && i != b2 && (d.Asta(i).Noi == nodo || d.Asta(i).Nof == nodo)) {
                if (c.terza && !terza && !d.Asta(i).ElemTrave)
                    terza = i;
                else
                    d.Asta(i).AstaSost = true;
            }
        for (int32_t b : {b1, b2}) {
            auto& a = d.Asta(b);
            const float m = c.soloSeconda && b == b1 ? 0.0f : static_cast<float>(c.momento);
            (a.Noi == nodo ? a.NiSoll : a.NfSoll).p.M13 = m;
        }
        if (c.calcestruzzo) {
            auto t = d.Tipo(d.Asta(b2).Tip);
            t.Mater = 0;
            d.Tipi.push_back(t);
            d.Asta(b2).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
        }
        const auto pos = PosizioniUnioniLegno(d);
        // The splice is one joint: both beams' rows alike.
        for (const auto& [b, o] : {std::pair{b1, b2}, std::pair{b2, b1}}) {
            const auto q =
                std::find_if(pos.begin(), pos.end(), [&](const auto& x) { return x.Nodo == nodo && x.Asta == b; });
            if (!c.offerta) {
                if (q != pos.end())
                    EXPECT_EQ(std::find(q->Tipi.begin(), q->Tipi.end(), UNI_UdfLE_13), q->Tipi.end()) << c.caso;
                continue;
            }
            ASSERT_NE(q, pos.end()) << c.caso;
            EXPECT_EQ(q->Tipi, std::vector<TEnumUnioni>{UNI_UdfLE_13}) << c.caso;
            EXPECT_EQ(q->Supporto, o) << c.caso;
            EXPECT_FALSE(q->SuColonna) << c.caso;
            prg::TDatiUnioneLegno u;
            std::string err;
            EXPECT_EQ(DatiUnioneLegno(d, *q, UNI_UdfLE_13, 0.8, prg::GammaMUnioniNtc, u, err), c.progettabile)
                << c.caso << ": " << err;
            if (!c.progettabile)
                EXPECT_EQ(err, "Unione \"Trave Trave Inserto\" non applicabile: la trave " +
                                   std::to_string(c.soloSeconda ? b2 : b) +
                                   " è continua nel nodo nel modello (momento 5.00 kNm); il giunto con piastra "
                                   "inserita è una cerniera: svincolare le travi nel nodo e ricalcolare")
                    << c.caso;
        }
    }
}

// A bracing or lattice-girder member meeting the node: no kind of ours
// carries its force, the joint is refused with the reason naming the
// member (the plate through the column, the column's foot on a beam with
// its plate or angles, the plain slotted plate, the shoe); without it the
// same place is designed.
TEST(UdfLegnoTipi, ControventoAlNodo)
{
    const auto testo = [](TEnumUnioni k, uint8_t genere, int32_t c) {
        const std::string u = "Unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\" non applicabile: ";
        if (genere == 3)
            return u + "l'asta " + std::to_string(c) +
                   " della travatura reticolare arriva nel nodo e l'unione non ne porta la forza: progettare a parte "
                   "il nodo della travatura reticolare";
        return u + "il controvento " + std::to_string(c) +
               " arriva nel nodo e l'unione non ne porta la forza: collegare il controvento con un'unione propria "
               "fuori dal nodo o progettare il nodo a parte";
    };
    for (const uint8_t genere : {2, 3})
        for (const auto k : {UNI_UdfLE_14, UNI_UdfLE_17, UNI_UdfLE_18, UNI_UdfLE_01, UNI_UdfLE_04}) {
            TEdificio e;
            auto& d = *e.d;
            const auto pos = PosizioniUnioniLegno(d);
            const auto p = std::find_if(pos.begin(), pos.end(), [&](const auto& x) {
                return std::find(x.Tipi.begin(), x.Tipi.end(), k) != x.Tipi.end();
            });
            ASSERT_NE(p, pos.end()) << int(k);
            // Another beam of the node made a bracing or a lattice member.
            int32_t c = 0;
            for (int32_t i = 1; i <= d.NumAste && !c; ++i) {
                const auto& a = d.Asta(i);
                if (a.ElemTrave && (a.Noi == p->Nodo || a.Nof == p->Nodo) && i != p->Asta && i != p->Supporto &&
                    i != p->Opposta)
                    c = i;
            }
            ASSERT_GT(c, 0) << int(k);
            std::string err;
            const auto progetta = [&] {
                if (KindAppoggioLegno(k)) {
                    prg::TDatiAppoggioLegno a;
                    return DatiAppoggioLegno(d, *p, k, 0.8, prg::GammaMUnioniNtc, a, err);
                }
                prg::TDatiUnioneLegno u;
                return DatiUnioneLegno(d, *p, k, 0.8, prg::GammaMUnioniNtc, u, err);
            };
            EXPECT_TRUE(progetta()) << int(k) << ": " << err;
            d.Asta(c).TipoElemMetallico = genere;
            EXPECT_FALSE(progetta()) << int(k) << " " << int(genere);
            EXPECT_EQ(err, testo(k, genere, c)) << int(k) << " " << int(genere);
        }
}

// The plate through the column goes on into a timber brace's slot: the
// brace's own dowels laid out under its axial force along its grain, the
// plate's net section and block tearing on its group, the column's dowels
// under both forces (figures of riferimenti/controvento_su_piastra.py); a
// brace out of the plate's plane, a lattice member, the angles and a
// steel brace keep the node's refusal or say why.
TEST(UdfLegnoTipi, ControventoSullaPiastraDellaColonna)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) {
        return std::find(x.Tipi.begin(), x.Tipi.end(), UNI_UdfLE_01) != x.Tipi.end();
    });
    ASSERT_NE(p, pos.end());
    // The beam's end: 20 kN of shear in the plate's plane.
    {
        auto& tr = d.Asta(p->Asta);
        auto& st = tr.Noi == p->Nodo ? tr.NiSoll : tr.NfSoll;
        st.p = {};
        st.n = {};
        st.p.T13 = 2000;
    }
    prg::TDatiUnioneLegno trave, u;
    std::string err;
    ASSERT_TRUE(DatiUnioneLegno(d, *p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, trave, err)) << err;
    int32_t c = 0;
    for (int32_t i = 1; i <= d.NumAste && !c; ++i) {
        const auto& a = d.Asta(i);
        if (a.ElemTrave && (a.Noi == p->Nodo || a.Nof == p->Nodo) && i != p->Asta && i != p->Supporto &&
            i != p->Opposta)
            c = i;
    }
    ASSERT_GT(c, 0);
    auto& b = d.Asta(c);
    b.TipoElemMetallico = 2;
    // 1 500 daN of pull, 800 of thrust at the node; no shear.
    auto& s = b.Noi == p->Nodo ? b.NiSoll : b.NfSoll;
    s.p = {};
    s.n = {};
    s.p.N = 1500;
    s.n.N = -800;
    // Out of the beam's plane the plate cannot reach it; its far end
    // moved up and along the beam's line, a diagonal in that plane.
    const int32_t lontano = b.Noi == p->Nodo ? b.Nof : b.Noi;
    auto& n = d.Nodo(lontano);
    const auto& o = d.Nodo(p->Nodo);
    const auto& tr = d.Asta(p->Asta);
    const auto& altro = d.Nodo(tr.Noi == p->Nodo ? tr.Nof : tr.Noi);
    const double ux = altro.x - o.x, uy = altro.Y - o.Y, l = std::hypot(ux, uy);
    ASSERT_GT(l, 0);
    ASSERT_GT(std::abs(ux * (n.Y - o.Y) - uy * (n.x - o.x)) / l, 1);
    EXPECT_FALSE(DatiControventoUnioneLegno(d, *p, UNI_UdfLE_01, c, trave, u, err));
    EXPECT_EQ(err, "Unione \"" + TUdf_Dati::DescrizioneUnione(UNI_UdfLE_01) + "\" non applicabile: il controvento " +
                       std::to_string(c) + " non sta nel piano della piastra della trave " + std::to_string(p->Asta) +
                       ": collegare il controvento con un'unione propria fuori dal nodo o progettare il nodo a parte");
    // The brace's cut by its slope: down at 30 degrees beside the column
    // below the beam's bottom face sets it alone; up at 45 degrees the
    // beam's top and the column above alike.
    {
        const struct {
            double lungo, su, taglio, libero;
            int32_t ostacolo;
        } casi[] = {{300, -300 * std::tan(3.14159265358979323846 / 6), 457.85, 217.85, p->Asta},
                    {300, 300, 299.71, 130.00, 0}};
        for (const auto& k : casi) {
            n.x = static_cast<float>(o.x + ux / l * k.lungo), n.Y = static_cast<float>(o.Y + uy / l * k.lungo);
            n.z = static_cast<float>(o.z + k.su);
            TSagomaControventoLegno g;
            ASSERT_TRUE(SagomaControventoUnioneLegno(d, *p, UNI_UdfLE_01, c, g, err)) << err;
            EXPECT_NEAR(g.Taglio, k.taglio, 0.01) << k.su;
            EXPECT_NEAR(g.Libero, k.libero, 0.01) << k.su;
            if (k.ostacolo)
                EXPECT_EQ(g.Ostacolo, k.ostacolo);
        }
    }
    ASSERT_TRUE(DatiControventoUnioneLegno(d, *p, UNI_UdfLE_01, c, trave, u, err)) << err;
    // Its shear in the plate's plane turning its sense loads both edges of
    // its group (as a beam's, UdfLegnoTipi.TaglioCheCambiaVerso).
    EXPECT_FALSE(u.BordiCaricati);
    {
        s.p.T13 = 100, s.n.T13 = -100;
        prg::TDatiUnioneLegno w;
        ASSERT_TRUE(DatiControventoUnioneLegno(d, *p, UNI_UdfLE_01, c, trave, w, err)) << err;
        EXPECT_TRUE(w.BordiCaricati);
        s.p.T13 = s.n.T13 = 0;
    }
    EXPECT_DOUBLE_EQ(u.F, 15000);
    EXPECT_DOUBLE_EQ(u.Alfa1, 0);
    EXPECT_DOUBLE_EQ(u.t1, 55);
    EXPECT_DOUBLE_EQ(u.h1, 240);
    // The brace's end cut square clear of the beam's top and of the
    // column above, the plate free from their faces to the cut, pushed
    // by the brace's 800 daN of thrust.
    EXPECT_NEAR(u.DistanzaForza, 299.71, 0.01);
    EXPECT_NEAR(u.LiberoPiastra, 130.00, 0.01);
    EXPECT_DOUBLE_EQ(u.CompressionePiastra, 8000);
    EXPECT_EQ(u.Piastra, prg::TPiastraLegno::Interna);
    EXPECT_DOUBLE_EQ(u.SpessorePiastra, trave.SpessorePiastra);
    const auto r = ProgettaUnioneLegno(u);
    EXPECT_TRUE(r.Verificato()) << r.Messaggio;
    // Two dowels at the fewest, one each row across the grain, a4,t 36
    // from either edge.
    EXPECT_EQ(u.PerRiga, 1);
    EXPECT_EQ(u.Righe, 2);
    EXPECT_DOUBLE_EQ(u.Distanze.a2, 168);
    EXPECT_DOUBLE_EQ(u.Distanze.a3t, 84);
    EXPECT_NEAR(r.Connettore.FvRk, 9314.00, 0.01);
    EXPECT_NEAR(r.FRd, 19869.86, 0.01);
    EXPECT_NEAR(r.FbRdGruppo, 84676.92, 0.01);
    EXPECT_NEAR(r.VeffRd, 106965.53, 0.01);
    EXPECT_NEAR(r.NtRd, 435809.52, 0.01);
    ASSERT_TRUE(r.InstabilitaCalcolata);
    EXPECT_NEAR(r.LcrPiastra, 260.00, 0.01);
    EXPECT_NEAR(r.LambdaPiastra, 1.2970, 1e-4);
    EXPECT_NEAR(r.ChiPiastra, 0.39009, 1e-5);
    EXPECT_NEAR(r.NbRdPiastra, 170003.13, 0.01);
    // The beam's joint carries it: DatiUnioneLegno designs the node, the
    // brace's group given with it; the angles still refused by name.
    {
        std::vector<prg::TDatiUnioneLegno> gruppi;
        ASSERT_TRUE(DatiUnioneLegno(d, *p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, trave, err)) << err;
        ASSERT_TRUE(ControventiUnioneLegno(d, *p, trave, gruppi, err)) << err;
        ASSERT_EQ(gruppi.size(), 1u);
        EXPECT_EQ(gruppi[0].Controvento, c);
        EXPECT_EQ(gruppi[0].F, u.F);
        prg::TDatiUnioneLegno q;
        EXPECT_FALSE(DatiUnioneLegno(d, *p, UNI_UdfLE_02, 0.8, prg::GammaMUnioniNtc, q, err));
        EXPECT_EQ(err, TestoNodoAlControvento(UNI_UdfLE_02, c, UNI_UdfLE_01));
    }
    // On a concrete column the beam's plate on its face carries the brace
    // alike; the socket there does not.
    {
        const auto legno = d.Asta(p->Supporto).Tip;
        auto cls = d.Tipo(legno);
        cls.Mater = 0;
        d.Tipi.push_back(cls);
        d.Asta(p->Supporto).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
        const auto dopo = PosizioniUnioniLegno(d);
        const auto q = std::find_if(dopo.begin(), dopo.end(),
                                    [&](const auto& x) { return x.Nodo == p->Nodo && x.Asta == p->Asta; });
        ASSERT_NE(q, dopo.end());
        prg::TDatiUnioneLegno t16, g16;
        std::vector<prg::TDatiUnioneLegno> gruppi;
        ASSERT_TRUE(DatiUnioneLegno(d, *q, UNI_UdfLE_16, 0.8, prg::GammaMUnioniNtc, t16, err)) << err;
        ASSERT_TRUE(ControventiUnioneLegno(d, *q, t16, gruppi, err)) << err;
        ASSERT_EQ(gruppi.size(), 1u);
        EXPECT_NEAR(gruppi[0].DistanzaForza, 299.71, 0.01);
        EXPECT_NEAR(gruppi[0].LiberoPiastra, 130.00, 0.01);
        EXPECT_FALSE(DatiUnioneLegno(d, *q, UNI_UdfLE_19, 0.8, prg::GammaMUnioniNtc, g16, err));
        EXPECT_EQ(err, TestoNodoAlControvento(UNI_UdfLE_19, c, UNI_UdfLE_16));
        d.Asta(p->Supporto).Tip = legno;
    }
    // The column's dowels take the beam's and the brace's forces.
    prg::TDatiUnioneLegno col, colc;
    ASSERT_TRUE(DatiSupportoUnioneLegno(d, *p, trave, col, err)) << err;
    colc = col;
    ASSERT_TRUE(ControventoSulSupportoUnioneLegno(d, trave, u, c, colc, err)) << err;
    const auto rc = ProgettaSupportoUnioneLegno(colc);
    // 20 kN along the column's grain and the brace's 15 kN at 45 degrees
    // to it (the brace 45 degrees up): 35 kN at 45 degrees on the 240 mm
    // face, 120 deep.
    EXPECT_NEAR(colc.Alfa1, 45, 1e-9);
    EXPECT_NEAR(colc.QuotaF, 1.75, 1e-12);
    EXPECT_NEAR(colc.F, 35000, 1e-6);
    EXPECT_TRUE(rc.Verificato()) << rc.Messaggio;
    EXPECT_EQ(colc.PerRiga, 2);
    EXPECT_EQ(colc.Righe, 2);
    EXPECT_DOUBLE_EQ(colc.Distanze.a2, 38);
    EXPECT_NEAR(rc.FRd, 35846.52, 0.01);
    EXPECT_NEAR(rc.F90Rd, 26113.61, 0.01);
    // Without the brace the same column held the beam alone on fewer.
    EXPECT_LT(ProgettaSupportoUnioneLegno(col).FRd, rc.FRd);
    // A shear at its end in the plate's plane has the lever from the node
    // to the group's centroid past the cut; across the plate it bends the
    // plate's free length out of its plane.
    s.p.T13 = 100;
    s.p.T12 = 50;
    ASSERT_TRUE(DatiControventoUnioneLegno(d, *p, UNI_UdfLE_01, c, trave, u, err)) << err;
    EXPECT_NEAR(u.DistanzaForza, 299.71, 0.01);
    EXPECT_DOUBLE_EQ(u.FTrasversalePiastra, 500);
    {
        const auto m = ProgettaUnioneLegno(u);
        EXPECT_TRUE(m.Verificato()) << m.Messaggio;
        ASSERT_TRUE(m.MomentoCalcolato);
        EXPECT_EQ(u.PerRiga, 1);
        // Two rows no longer hold under the moment: three.
        EXPECT_EQ(u.Righe, 3);
        EXPECT_NEAR(m.Leva, 383.71, 0.01);
        EXPECT_NEAR(m.Momento, 428995.93, 0.1);
        EXPECT_NEAR(m.FiEd, 7562.74, 0.01);
        ASSERT_TRUE(m.FuoriPianoCalcolato);
        EXPECT_NEAR(m.LevaFuoriPiano, 130.90, 0.01);
        EXPECT_NEAR(m.RapportoFuoriPiano, 0.11788, 1e-5);
    }
    s.p.T12 = 0;
    s.p.T13 = 0;
    const std::string nodo = "Unione \"" + TUdf_Dati::DescrizioneUnione(UNI_UdfLE_02) +
                             "\" non applicabile: il controvento " + std::to_string(c) +
                             " arriva nel nodo e l'unione non ne porta la forza: collegare il controvento con "
                             "un'unione propria fuori dal nodo o progettare il nodo a parte";
    EXPECT_FALSE(DatiControventoUnioneLegno(d, *p, UNI_UdfLE_02, c, trave, u, err));
    EXPECT_EQ(err, nodo);
    b.TipoElemMetallico = 3;
    EXPECT_FALSE(DatiControventoUnioneLegno(d, *p, UNI_UdfLE_01, c, trave, u, err));
    EXPECT_NE(err.find("della travatura reticolare arriva nel nodo"), std::string::npos) << err;
    b.TipoElemMetallico = 2;
    TUdf_Dati_DimenTipo acciaio = d.Tipo(b.Tip);
    acciaio.Mater = 2;
    d.Tipi.push_back(acciaio);
    b.Tip = static_cast<int16_t>(d.Tipi.size() - 1);
    EXPECT_FALSE(DatiControventoUnioneLegno(d, *p, UNI_UdfLE_01, c, trave, u, err));
    EXPECT_EQ(err, "Controvento " + std::to_string(c) + " non è in legno");
    EXPECT_FALSE(DatiControventoUnioneLegno(d, *p, UNI_UdfLE_01, p->Asta, trave, u, err));
    EXPECT_EQ(err, "L'asta " + std::to_string(p->Asta) + " non è un controvento che arriva nel nodo");
}

// The bill of a beam's inserted plate at a timber column carrying a brace
// rising at 45 degrees: one plate, weighed by the node's outline (the
// hull of the node, the beam's group run back to it and the brace's from
// its cut), not one rectangle a group laid over each other; a plate kept
// without where its force is taken gets the model's distance
// (riferimenti/piastra_nodo_computo.py).
TEST(UdfLegnoTipi, PiastraDelNodoNelComputoUnaVolta)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) {
        return std::find(x.Tipi.begin(), x.Tipi.end(), UNI_UdfLE_01) != x.Tipi.end();
    });
    ASSERT_NE(p, pos.end());
    {
        auto& tr = d.Asta(p->Asta);
        auto& st = tr.Noi == p->Nodo ? tr.NiSoll : tr.NfSoll;
        st.p = {};
        st.n = {};
        st.p.T13 = 2000;
    }
    int32_t c = 0;
    for (int32_t i = 1; i <= d.NumAste && !c; ++i) {
        const auto& a = d.Asta(i);
        if (a.ElemTrave && (a.Noi == p->Nodo || a.Nof == p->Nodo) && i != p->Asta && i != p->Supporto &&
            i != p->Opposta)
            c = i;
    }
    ASSERT_GT(c, 0);
    auto& b = d.Asta(c);
    b.TipoElemMetallico = 2;
    auto& s = b.Noi == p->Nodo ? b.NiSoll : b.NfSoll;
    s.p = {};
    s.n = {};
    s.p.N = 1500;
    s.n.N = -800;
    {
        const int32_t lontano = b.Noi == p->Nodo ? b.Nof : b.Noi;
        auto& n = d.Nodo(lontano);
        const auto& o = d.Nodo(p->Nodo);
        const auto& tr = d.Asta(p->Asta);
        const auto& altro = d.Nodo(tr.Noi == p->Nodo ? tr.Nof : tr.Noi);
        const double ux = altro.x - o.x, uy = altro.Y - o.Y, l = std::hypot(ux, uy);
        n.x = static_cast<float>(o.x + ux / l * 300), n.Y = static_cast<float>(o.Y + uy / l * 300);
        n.z = static_cast<float>(o.z + 300);
    }
    std::string err;
    prg::TDatiUnioneLegno trave;
    ASSERT_TRUE(DatiUnioneLegno(d, *p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, trave, err)) << err;
    std::vector<prg::TDatiUnioneLegno> gruppi;
    ASSERT_TRUE(ControventiUnioneLegno(d, *p, trave, gruppi, err)) << err;
    ASSERT_EQ(gruppi.size(), 1u);
    const auto et = ProgettaUnioneLegno(trave);
    ASSERT_TRUE(et.Verificato()) << et.Messaggio;
    auto& g = gruppi[0];
    AllineaControventoUnioneLegno(trave, g);
    const auto eg = ProgettaUnioneLegno(g);
    ASSERT_TRUE(eg.Verificato()) << eg.Messaggio;
    // The layouts the script takes.
    EXPECT_EQ(trave.PerRiga, 6);
    EXPECT_EQ(trave.Righe, 2);
    EXPECT_DOUBLE_EQ(trave.Distanze.a1, 36);
    EXPECT_DOUBLE_EQ(trave.Distanze.a2, 156);
    EXPECT_DOUBLE_EQ(trave.Distanze.a4t, 48);
    EXPECT_EQ(g.Righe, 2);
    EXPECT_DOUBLE_EQ(g.Distanze.a2, 168);
    EXPECT_DOUBLE_EQ(g.Distanze.a4t, 36);
    EXPECT_NEAR(g.DistanzaForza, 299.71, 0.005);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_nodo_computo";
    std::filesystem::remove_all(dir);
    ASSERT_EQ(prg::SalvaUnioniLegno(dir, {trave, g}), "");
    TDistintaUnioniLegno r;
    ASSERT_TRUE(PartiUnioniLegnoDistinta(dir, r, err, &d)) << err;
    EXPECT_EQ(r.Parti.Unioni, 1);
    ASSERT_EQ(r.Parti.Piastre.size(), 1u);
    const auto pn = r.Parti.Piastre[0];
    EXPECT_EQ(pn.Nome, "Piastra inserita del nodo");
    EXPECT_EQ(pn.Dimensioni, "sagomata, ingombro 359 x 463");
    EXPECT_EQ(pn.Numero, 1);
    EXPECT_DOUBLE_EQ(pn.Spessore, 8);
    EXPECT_NEAR(pn.PesoUnitario, 8.0601113, 1e-6);
    // The same outline the node's sheet draws.
    prg::TProspettoNodoLegno v;
    ASSERT_TRUE(ProspettoNodoUnioneLegno(d, *p, trave, et, {{g, eg}}, v));
    prg::TPartiUnione foglio;
    foglio.Piastra("nodo", 275, 8, prg::SagomaPiastraNodoLegno(v));
    EXPECT_NEAR(foglio.Piastre[0].Peso(), pn.PesoUnitario, 1e-12);
    // Both groups' fasteners still counted, as the designer laid them.
    int connettori = 0;
    for (const auto& x : r.Parti.Bulloni)
        connettori += x.Numero;
    for (const auto& x : r.Connettori)
        connettori += x.Numero;
    EXPECT_EQ(connettori, trave.PerRiga * trave.Righe + g.PerRiga * g.Righe);
    // Without the model the groups fall back to a rectangle each, laid
    // over each other by the node: 1.57 kg more than the plate.
    ASSERT_TRUE(PartiUnioniLegnoDistinta(dir, r, err)) << err;
    double rettangoli = 0;
    for (const auto& x : r.Parti.Piastre)
        rettangoli += x.Peso();
    ASSERT_EQ(r.Parti.Piastre.size(), 2u);
    for (const auto& x : r.Parti.Piastre)
        EXPECT_NE(x.Nome.find(TestoPiastraPerGruppi), std::string::npos) << x.Nome;
    EXPECT_NEAR(r.Parti.Piastre[0].PesoUnitario, 4.3573152, 1e-6);
    EXPECT_NEAR(r.Parti.Piastre[1].PesoUnitario, 5.2733644, 1e-6);
    EXPECT_NEAR(rettangoli - pn.PesoUnitario, 1.5705683, 1e-6);
    // The beam's plate alone, kept without where its force is taken: the
    // model's 70 mm (to the column's axis), as on reopening the window;
    // without the model it is refused by name.
    auto senza = trave;
    senza.DistanzaForza = -1;
    ASSERT_EQ(prg::SalvaUnioniLegno(dir, {senza}), "");
    ASSERT_TRUE(PartiUnioniLegnoDistinta(dir, r, err, &d)) << err;
    ASSERT_EQ(r.Parti.Piastre.size(), 1u);
    EXPECT_EQ(r.Parti.Piastre[0].Dimensioni, "354 x 196");
    EXPECT_NEAR(r.Parti.Piastre[0].PesoUnitario, 4.3573152, 1e-6);
    EXPECT_FALSE(PartiUnioniLegnoDistinta(dir, r, err));
    EXPECT_EQ(err, trave.Identificativo +
                       ": lunghezza della piastra inserita oltre l'estremo dell'asta non nota (distanza della forza "
                       "non data): progettare di nuovo l'unione sul modello");
    std::filesystem::remove_all(dir);
}

// The bill of a beam's plate slotted into a timber column with its
// column's dowels: one plate holding both groups, weighed by the outline
// the node's sheet draws (the beam's group run back to the node, the
// column's dowels across its depth about its axis, centred on the beam's
// rows), not the beam's rectangle and the column's over each other; the
// plate through the column into two beams holds the column's dowels once
// (riferimenti/piastra_colonna_computo.py).
TEST(UdfLegnoTipi, PiastraNellaColonnaNelComputoUnaVolta)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) {
        return std::find(x.Tipi.begin(), x.Tipi.end(), UNI_UdfLE_14) != x.Tipi.end();
    });
    ASSERT_NE(p, pos.end());
    const auto q = std::find_if(pos.begin(), pos.end(),
                                [&](const auto& x) { return x.Nodo == p->Nodo && x.Asta == p->Opposta; });
    ASSERT_NE(q, pos.end());
    for (const int32_t t : {p->Asta, q->Asta}) {
        auto& a = d.Asta(t);
        auto& st = a.Noi == p->Nodo ? a.NiSoll : a.NfSoll;
        st = {};
        st.p.T13 = 2000;
    }
    std::string err;
    // One beam's joint and its column's side, as the window keeps them.
    const auto lato = [&](const TPosizioneUnioneLegno& x, TEnumUnioni k, prg::TDatiUnioneLegno& u,
                          prg::TDatiUnioneLegno& s) {
        ASSERT_TRUE(DatiUnioneLegno(d, x, k, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        ASSERT_TRUE(ProgettaUnioneLegno(u).Verificato());
        ASSERT_TRUE(DatiSupportoUnioneLegno(d, x, u, s, err)) << err;
        AllineaSupportoUnioneLegno(u, s);
        ASSERT_TRUE(ProgettaSupportoUnioneLegno(s).Verificato());
    };
    prg::TDatiUnioneLegno trave, col;
    lato(*p, UNI_UdfLE_01, trave, col);
    // The layouts the script takes.
    EXPECT_EQ(trave.PerRiga, 6);
    EXPECT_EQ(trave.Righe, 2);
    EXPECT_DOUBLE_EQ(trave.Distanze.a1, 36);
    EXPECT_DOUBLE_EQ(trave.Distanze.a2, 156);
    EXPECT_DOUBLE_EQ(trave.Distanze.a3t, 84);
    EXPECT_DOUBLE_EQ(trave.Distanze.a4t, 48);
    EXPECT_DOUBLE_EQ(trave.DistanzaForza, 70);
    EXPECT_EQ(col.PerRiga, 1);
    EXPECT_EQ(col.Righe, 2);
    EXPECT_DOUBLE_EQ(col.Distanze.a2, 48);
    EXPECT_DOUBLE_EQ(col.Distanze.a4t, 36);
    EXPECT_DOUBLE_EQ(col.Distanze.a3c, 36);
    EXPECT_DOUBLE_EQ(col.h1, 120);
    EXPECT_DOUBLE_EQ(col.E1Piastra, 20);
    EXPECT_DOUBLE_EQ(col.E2Piastra, 20);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_colonna_computo";
    std::filesystem::remove_all(dir);
    const auto peso = [](const TDistintaUnioniLegno& r) {
        double kg = 0;
        for (const auto& x : r.Parti.Piastre)
            kg += x.Peso();
        return kg;
    };
    const auto spinotti = [](const TDistintaUnioniLegno& r) {
        int n = 0;
        for (const auto& x : r.Parti.Bulloni)
            n += x.Numero;
        for (const auto& x : r.Connettori)
            n += x.Numero;
        return n;
    };
    ASSERT_EQ(prg::SalvaUnioniLegno(dir, {trave, col}), "");
    TDistintaUnioniLegno r;
    ASSERT_TRUE(PartiUnioniLegnoDistinta(dir, r, err, &d)) << err;
    EXPECT_EQ(r.Parti.Unioni, 1);
    ASSERT_EQ(r.Parti.Piastre.size(), 1u);
    EXPECT_EQ(r.Parti.Piastre[0].Nome, "Piastra inserita del nodo");
    EXPECT_EQ(r.Parti.Piastre[0].Dimensioni, "sagomata, ingombro 398 x 196");
    EXPECT_EQ(r.Parti.Piastre[0].Numero, 1);
    EXPECT_NEAR(r.Parti.Piastre[0].PesoUnitario, 4.6833728, 1e-7);
    const double sagoma = r.Parti.Piastre[0].PesoUnitario;
    EXPECT_EQ(spinotti(r), trave.PerRiga * trave.Righe + col.PerRiga * col.Righe);
    // The same outline the node's sheet draws, the column's group on it.
    prg::TProspettoNodoLegno v;
    ASSERT_TRUE(ProspettoNodoUnioneLegno(d, *p, trave, ProgettaUnioneLegno(trave), {}, v, nullptr,
                                         std::make_unique<std::pair<prg::TDatiUnioneLegno, prg::TUnioneLegno>>(
                                             col, ProgettaSupportoUnioneLegno(col))
                                             .get()));
    ASSERT_EQ(v.Gruppi.size(), 2u);
    EXPECT_EQ(v.Gruppi[1].Nome, "Colonna " + std::to_string(p->Supporto));
    prg::TPartiUnione foglio;
    foglio.Piastra("nodo", 275, 8, prg::SagomaPiastraNodoLegno(v));
    EXPECT_NEAR(foglio.Piastre[0].Peso(), r.Parti.Piastre[0].PesoUnitario, 1e-12);
    // The sheet: the column's two dowels inside the plate with the beam's
    // twelve bolts.
    {
        const auto fogli = prg::DisegnaProspettoNodoLegno(dir / "nodo_colonna", v);
        ASSERT_EQ(fogli.size(), 1u);
        std::ifstream in(fogli[0], std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        std::size_t cerchi = 0;
        for (std::size_t k = t.find("\nCIRCLE"); k != std::string::npos; k = t.find("\nCIRCLE", k + 1))
            ++cerchi;
        EXPECT_EQ(cerchi, 14u);
        EXPECT_NE(t.find("Colonna " + std::to_string(p->Supporto) + ": 2 spinotti d 12 mm (2 x 1)"), std::string::npos);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // Without the model: the beam's rectangle and the column's.
    ASSERT_TRUE(PartiUnioniLegnoDistinta(dir, r, err)) << err;
    ASSERT_EQ(r.Parti.Piastre.size(), 2u);
    EXPECT_NEAR(peso(r), 4.6667936, 1e-7);
    // Both rows say they are neither the plate's weight nor a bound of it
    // (here short of the outline's).
    EXPECT_NEAR(peso(r) - sagoma, -0.0165792, 1e-7);
    for (const auto& x : r.Parti.Piastre)
        EXPECT_NE(x.Nome.find(TestoPiastraPerGruppi), std::string::npos) << x.Nome;
    EXPECT_EQ(r.Parti.Piastre[0].Nome, std::string("Piastra inserita ") + TestoPiastraPerGruppi);
    EXPECT_EQ(r.Parti.Piastre[1].Nome, std::string("Piastra inserita, lato del supporto ") + TestoPiastraPerGruppi);
    // Through the column into both beams: each beam's side lays out the
    // column's dowels for both forces, one set in the column.
    prg::TDatiUnioneLegno a, ca, b, cb;
    lato(*p, UNI_UdfLE_14, a, ca);
    lato(*q, UNI_UdfLE_14, b, cb);
    ASSERT_EQ(prg::SalvaUnioniLegno(dir, {a, ca, b, cb}), "");
    ASSERT_TRUE(PartiUnioniLegnoDistinta(dir, r, err, &d)) << err;
    EXPECT_EQ(r.Parti.Unioni, 2);
    ASSERT_EQ(r.Parti.Piastre.size(), 1u);
    EXPECT_EQ(r.Parti.Piastre[0].Dimensioni, "708 x 196");
    EXPECT_EQ(r.Parti.Piastre[0].Numero, 1);
    EXPECT_NEAR(r.Parti.Piastre[0].PesoUnitario, 8.7146304, 1e-7);
    EXPECT_EQ(ca.PerRiga, 3);
    EXPECT_EQ(ca.Righe, 2);
    EXPECT_DOUBLE_EQ(ca.Distanze.a1, 60);
    EXPECT_EQ(spinotti(r), a.PerRiga * a.Righe + b.PerRiga * b.Righe + ca.PerRiga * ca.Righe);
    // The other beam's side not designed: the plate's outline is not
    // known, its groups' rectangles are named so, even with the model.
    ASSERT_EQ(prg::SalvaUnioniLegno(dir, {a, ca}), "");
    ASSERT_TRUE(PartiUnioniLegnoDistinta(dir, r, err, &d)) << err;
    ASSERT_EQ(r.Parti.Piastre.size(), 2u);
    for (const auto& x : r.Parti.Piastre)
        EXPECT_NE(x.Nome.find(TestoPiastraPerGruppi), std::string::npos) << x.Nome;
    EXPECT_EQ(spinotti(r), a.PerRiga * a.Righe + ca.PerRiga * ca.Righe);
    if (!std::getenv("MOVRA_TIENI_PROVE"))
        std::filesystem::remove_all(dir);
}

// Two beams on one line on a timber column and a brace rising towards the
// second: the brace goes on that beam's plate, the first beam's joint is
// designed without it; with the plate through both beams the column's
// dowels take both beams' forces and the brace's on either row; a steel
// brace keeps both rows refused; a brace rising along the column above
// has no end clear of it.
TEST(UdfLegnoTipi, ControventoTraDueTravi)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) {
        return std::find(x.Tipi.begin(), x.Tipi.end(), UNI_UdfLE_14) != x.Tipi.end();
    });
    ASSERT_NE(p, pos.end());
    const auto q = std::find_if(pos.begin(), pos.end(),
                                [&](const auto& x) { return x.Nodo == p->Nodo && x.Asta == p->Opposta; });
    ASSERT_NE(q, pos.end());
    int32_t c = 0, sopra = 0;
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        if (!(a.Noi == p->Nodo || a.Nof == p->Nodo))
            continue;
        if (a.ElemTrave && !c && i != p->Asta && i != p->Supporto && i != p->Opposta)
            c = i;
        if (!a.ElemTrave && d.Nodo(a.Noi == p->Nodo ? a.Nof : a.Noi).z > d.Nodo(p->Nodo).z)
            sopra = i;
    }
    ASSERT_GT(c, 0);
    ASSERT_GT(sopra, 0);
    // Each beam 20 kN of end shear in the plate's plane.
    for (const int32_t t : {p->Asta, q->Asta}) {
        auto& a = d.Asta(t);
        auto& st = a.Noi == p->Nodo ? a.NiSoll : a.NfSoll;
        st = {};
        st.p.T13 = 2000;
    }
    auto& b = d.Asta(c);
    b.TipoElemMetallico = 2;
    auto& s = b.Noi == p->Nodo ? b.NiSoll : b.NfSoll;
    s = {};
    s.p.N = 1500;
    s.n.N = -800;
    auto& n = d.Nodo(b.Noi == p->Nodo ? b.Nof : b.Noi);
    const auto& o = d.Nodo(p->Nodo);
    const auto& tr = d.Asta(q->Asta);
    const auto& altro = d.Nodo(tr.Noi == p->Nodo ? tr.Nof : tr.Noi);
    const double ux = altro.x - o.x, uy = altro.Y - o.Y, l = std::hypot(ux, uy);
    n.x = static_cast<float>(o.x + ux / l * 300), n.Y = static_cast<float>(o.Y + uy / l * 300);
    n.z = static_cast<float>(o.z + 300);
    std::string err;
    prg::TDatiUnioneLegno u;
    std::vector<prg::TDatiUnioneLegno> gruppi;
    for (const auto* x : {&*p, &*q})
        for (const auto k : {UNI_UdfLE_01, UNI_UdfLE_14}) {
            ASSERT_TRUE(DatiUnioneLegno(d, *x, k, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
            ASSERT_TRUE(ControventiUnioneLegno(d, *x, u, gruppi, err)) << err;
            EXPECT_EQ(gruppi.size(), x == &*q ? 1u : 0u) << x->Asta;
            // The column's dowels: this beam's 20 kN, the other's 20 kN
            // through the plate into both, the brace's 15 kN.
            prg::TDatiUnioneLegno col;
            ASSERT_TRUE(DatiSupportoUnioneLegno(d, *x, u, col, err)) << err;
            ASSERT_TRUE(ControventiSulSupportoUnioneLegno(d, *x, u, gruppi, col, err)) << err;
            const double quota = (k == UNI_UdfLE_14 ? 2 : 1) + (x == &*q || k == UNI_UdfLE_14 ? 0.75 : 0);
            EXPECT_NEAR(col.QuotaF, quota, 1e-12) << x->Asta << " " << int(k);
        }
    // The node in the plane of the plate through the column into both
    // beams: both beams' groups on their ends, the plate from the node,
    // the brace's from its cut; nothing without the other beam's side.
    {
        prg::TDatiUnioneLegno a, t;
        std::vector<prg::TDatiUnioneLegno> gq;
        ASSERT_TRUE(DatiUnioneLegno(d, *p, UNI_UdfLE_14, 0.8, prg::GammaMUnioniNtc, a, err)) << err;
        ASSERT_TRUE(DatiUnioneLegno(d, *q, UNI_UdfLE_14, 0.8, prg::GammaMUnioniNtc, t, err)) << err;
        ASSERT_TRUE(ControventiUnioneLegno(d, *q, t, gq, err)) << err;
        ASSERT_EQ(gq.size(), 1u);
        const auto ea = ProgettaUnioneLegno(a), et = ProgettaUnioneLegno(t);
        AllineaControventoUnioneLegno(t, gq[0]);
        const auto eg = ProgettaUnioneLegno(gq[0]);
        prg::TProspettoNodoLegno v;
        EXPECT_FALSE(ProspettoNodoUnioneLegno(d, *q, t, et, {{gq[0], eg}}, v));
        const TLatoOppostoProspetto o{a, ea, {}};
        ASSERT_TRUE(ProspettoNodoUnioneLegno(d, *q, t, et, {{gq[0], eg}}, v, &o));
        ASSERT_EQ(v.Gruppi.size(), 3u);
        EXPECT_TRUE(v.Gruppi[0].DalNodo && v.Gruppi[1].DalNodo && !v.Gruppi[2].DalNodo);
        EXPECT_EQ(v.Gruppi[1].Nome, "Trave " + std::to_string(p->Asta));
        // The two beams' ends 10 mm clear of the column's faces (120 deep
        // along them), the brace's cut at 45 degrees
        // (riferimenti/controvento_piastra_saldata.py).
        EXPECT_NEAR(v.Gruppi[0].Origine[0], 70, 1e-9);
        EXPECT_NEAR(v.Gruppi[1].Origine[0], -70, 1e-9);
        EXPECT_NEAR(v.Gruppi[2].Origine[0], 211.92, 0.01);
        EXPECT_NEAR(v.Gruppi[2].Origine[1], 211.92, 0.01);
        const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_nodo_14";
        std::filesystem::create_directories(dir);
        const auto fogli = prg::DisegnaProspettoNodoLegno(dir / "Nodo", v);
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // The angles carry no brace: its beam's row refused by name.
    EXPECT_FALSE(DatiUnioneLegno(d, *q, UNI_UdfLE_02, 0.8, prg::GammaMUnioniNtc, u, err));
    EXPECT_EQ(err, TestoNodoAlControvento(UNI_UdfLE_02, c, UNI_UdfLE_01));
    // The first beam's plate does not reach the brace: said by name.
    ASSERT_TRUE(DatiUnioneLegno(d, *p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    prg::TDatiUnioneLegno g;
    EXPECT_FALSE(DatiControventoUnioneLegno(d, *p, UNI_UdfLE_01, c, u, g, err));
    EXPECT_EQ(err, "Unione \"" + TUdf_Dati::DescrizioneUnione(UNI_UdfLE_01) + "\": il controvento " +
                       std::to_string(c) + " è collegato sulla piastra della trave " + std::to_string(q->Asta));
    // Rising along the column above, 10 cm off it over 3 m: no end clear
    // of the column before half its length.
    n.x = static_cast<float>(o.x + ux / l * 10), n.Y = static_cast<float>(o.Y + uy / l * 10);
    EXPECT_FALSE(DatiUnioneLegno(d, *q, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err));
    EXPECT_NE(err.find("il controvento " + std::to_string(c) + " corre troppo vicino alla colonna " +
                       std::to_string(sopra) + " (taglio a "),
              std::string::npos)
        << err;
    // Its length as it is, 3001.67 mm, not a whole 3002
    // (riferimenti/misure_unioni_legno.py).
    const double lunghezza = 10 * std::hypot(n.x - o.x, n.Y - o.Y, n.z - o.z);
    EXPECT_NEAR(lunghezza, 3001.67, 5e-3);
    EXPECT_NE(err.find(" mm dal nodo su 3001,67 mm): "), std::string::npos) << err;
    // The angles then named no kind that carries it: none of the place does.
    EXPECT_FALSE(DatiUnioneLegno(d, *q, UNI_UdfLE_02, 0.8, prg::GammaMUnioniNtc, u, err));
    EXPECT_EQ(err, TestoNodoAlControvento(UNI_UdfLE_02, c));
    EXPECT_TRUE(DatiUnioneLegno(d, *p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    // A steel brace no plate of ours carries: both rows refused.
    n.x = static_cast<float>(o.x + ux / l * 300), n.Y = static_cast<float>(o.Y + uy / l * 300);
    TUdf_Dati_DimenTipo acciaio = d.Tipo(b.Tip);
    acciaio.Mater = 2;
    d.Tipi.push_back(acciaio);
    b.Tip = static_cast<int16_t>(d.Tipi.size() - 1);
    for (const auto* x : {&*p, &*q}) {
        EXPECT_FALSE(DatiUnioneLegno(d, *x, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err));
        EXPECT_EQ(err, TestoNodoAlControvento(UNI_UdfLE_01, c));
    }
}

// On a steel column the beam's slotted plate is welded to the column: kind
// 25 on an open profile, 26 on a hollow one, none on another shape; the
// angles as on any column. The weld is left to the engineer and said.
TEST(UdfLegnoTipi, InsertoSuColonnaInAcciaio)
{
    const struct {
        uint8_t forma;
        std::vector<TEnumUnioni> tipi;
    } casi[] = {{2, {UNI_UdfLE_25}}, {25, {UNI_UdfLE_25}}, {7, {UNI_UdfLE_26}}, {13, {UNI_UdfLE_26}}, {12, {}}};
    for (const auto& c : casi) {
        TEdificio e;
        auto& d = *e.d;
        const auto pos = PosizioniUnioniLegno(d);
        const auto p = *std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
        TUdf_Dati_DimenTipo t = d.Tipo(d.Asta(p.Supporto).Tip);
        t.Mater = 2;
        t.Prof.Forma = c.forma;
        d.Tipi.push_back(t);
        d.Asta(p.Supporto).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
        const auto dopo = PosizioniUnioniLegno(d);
        const auto q = std::find_if(dopo.begin(), dopo.end(),
                                    [&](const auto& x) { return x.Nodo == p.Nodo && x.Asta == p.Asta; });
        if (c.tipi.empty()) {
            EXPECT_EQ(q, dopo.end()) << int(c.forma);
            continue;
        }
        ASSERT_NE(q, dopo.end());
        EXPECT_EQ(q->Tipi, c.tipi) << int(c.forma);
        prg::TDatiUnioneLegno u, v;
        std::string err;
        EXPECT_FALSE(DatiUnioneLegno(d, *q, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err));
        EXPECT_FALSE(DatiUnioneLegno(d, *q, UNI_UdfLE_02, 0.8, prg::GammaMUnioniNtc, u, err));
        ASSERT_TRUE(DatiUnioneLegno(d, *q, c.tipi.front(), 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        EXPECT_EQ(u.Connettore, prg::TConnettoreLegno::Spinotto);
        EXPECT_EQ(u.Piastra, prg::TPiastraLegno::Interna);
        EXPECT_DOUBLE_EQ(u.DistanzaForza, GiocoUnioneLegno);
        EXPECT_FALSE(DatiSupportoUnioneLegno(d, *q, u, v, err));
        EXPECT_EQ(err, "Lato del supporto non progettato: le verifiche locali della colonna in acciaio " +
                           std::to_string(q->Supporto) + " sotto la piastra saldata sono da eseguire a parte");
    }
}

// On a steel column the beam's plate welded to the column's face goes on
// into a timber brace's slot as through a timber column: the brace's own
// group laid out alike, the fillets under the beam's forces and the
// brace's, which act at the node (figures of
// riferimenti/controvento_piastra_saldata.py); the column's local checks
// left to the engineer with the brace's force; a lattice member and a
// steel brace still refuse the node.
TEST(UdfLegnoTipi, ControventoSullaPiastraSaldataAllaColonnaInAcciaio)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) {
        return std::find(x.Tipi.begin(), x.Tipi.end(), UNI_UdfLE_01) != x.Tipi.end();
    });
    ASSERT_NE(p, pos.end());
    {
        auto& tr = d.Asta(p->Asta);
        auto& st = tr.Noi == p->Nodo ? tr.NiSoll : tr.NfSoll;
        st = {};
        st.p.T13 = 2000;
    }
    // The column an open steel profile of the same outline.
    TUdf_Dati_DimenTipo acciaio = d.Tipo(d.Asta(p->Supporto).Tip);
    acciaio.Mater = 2;
    acciaio.Prof.Forma = 2;
    d.Tipi.push_back(acciaio);
    d.Asta(p->Supporto).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
    int32_t c = 0;
    for (int32_t i = 1; i <= d.NumAste && !c; ++i) {
        const auto& a = d.Asta(i);
        if (a.ElemTrave && (a.Noi == p->Nodo || a.Nof == p->Nodo) && i != p->Asta && i != p->Supporto &&
            i != p->Opposta)
            c = i;
    }
    ASSERT_GT(c, 0);
    auto& b = d.Asta(c);
    auto& s = b.Noi == p->Nodo ? b.NiSoll : b.NfSoll;
    s = {};
    s.p.N = 1500;
    s.n.N = -800;
    auto& n = d.Nodo(b.Noi == p->Nodo ? b.Nof : b.Noi);
    const auto& o = d.Nodo(p->Nodo);
    const auto& tr = d.Asta(p->Asta);
    const auto& altro = d.Nodo(tr.Noi == p->Nodo ? tr.Nof : tr.Noi);
    const double ux = altro.x - o.x, uy = altro.Y - o.Y, l = std::hypot(ux, uy);
    n.x = static_cast<float>(o.x + ux / l * 300), n.Y = static_cast<float>(o.Y + uy / l * 300);
    n.z = static_cast<float>(o.z + 300);
    const auto dopo = PosizioniUnioniLegno(d);
    const auto q = std::find_if(dopo.begin(), dopo.end(),
                                [&](const auto& x) { return x.Nodo == p->Nodo && x.Asta == p->Asta; });
    ASSERT_NE(q, dopo.end());
    ASSERT_EQ(q->Tipi.front(), UNI_UdfLE_25);
    std::string err;
    prg::TDatiUnioneLegno solo, u;
    // The beam alone first: the same place with the brace a plain beam.
    b.TipoElemMetallico = 0;
    ASSERT_TRUE(DatiUnioneLegno(d, *q, UNI_UdfLE_25, 0.8, prg::GammaMUnioniNtc, solo, err)) << err;
    EXPECT_EQ(solo.NSaldaturaControventi, 0);
    b.TipoElemMetallico = 2;
    ASSERT_TRUE(DatiUnioneLegno(d, *q, UNI_UdfLE_25, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    std::vector<prg::TDatiUnioneLegno> gruppi;
    ASSERT_TRUE(ControventiUnioneLegno(d, *q, u, gruppi, err)) << err;
    ASSERT_EQ(gruppi.size(), 1u);
    auto& g = gruppi[0];
    EXPECT_EQ(g.Controvento, c);
    // The brace's group as on the plate through a timber column.
    EXPECT_DOUBLE_EQ(g.F, 15000);
    EXPECT_NEAR(g.DistanzaForza, 299.71, 0.01);
    EXPECT_NEAR(g.LiberoPiastra, 130.00, 0.01);
    {
        auto x = g;
        const auto rg = ProgettaUnioneLegno(x);
        EXPECT_TRUE(rg.Verificato()) << rg.Messaggio;
        EXPECT_EQ(x.Righe, 2);
        EXPECT_NEAR(rg.FRd, 19869.86, 0.01);
    }
    // Its 15 kN at 45 degrees: square to the face and along it, acting at
    // the node 60 mm from the face (the column 120 deep along the beam).
    EXPECT_NEAR(u.NSaldaturaControventi, 10606.60, 0.01);
    EXPECT_NEAR(u.VSaldaturaControventi, 10606.60, 0.01);
    EXPECT_DOUBLE_EQ(u.FacciaSaldatura, 60);
    const auto rs = ProgettaUnioneLegno(solo);
    const auto r = ProgettaUnioneLegno(u);
    ASSERT_TRUE(rs.SaldaturaCalcolata && r.SaldaturaCalcolata);
    EXPECT_NEAR(rs.fwEd, 262.25, 0.01);
    // The same layout (2 rows of 4, the fillets' middle 6 mm below the
    // node), its fillets under both.
    EXPECT_TRUE(r.Verificato()) << r.Messaggio;
    EXPECT_EQ(u.Righe, 2);
    EXPECT_EQ(u.PerRiga, 4);
    EXPECT_NEAR(r.QuotaSaldatura, -6, 1e-9);
    EXPECT_NEAR(r.MSaldaturaControventi, 700035.71, 0.01);
    EXPECT_NEAR(r.fwEd, 355.54, 0.01);
    EXPECT_NEAR(r.fwRd, 1168.29, 0.01);
    const auto w = std::find_if(r.Verifiche.begin(), r.Verifiche.end(), [](const prg::TVerifica& v) {
        return v.Nome == "Saldatura della piastra al supporto in acciaio";
    });
    ASSERT_NE(w, r.Verifiche.end());
    EXPECT_NEAR(w->Rapporto(), 0.30433, 1e-5);
    // The plate's section at the face with the same sums; the beam alone
    // checked it with its own forces only.
    const auto Flessione = [](const prg::TUnioneLegno& x) {
        const auto f = std::find_if(x.Verifiche.begin(), x.Verifiche.end(), [](const prg::TVerifica& v) {
            return v.Nome == "Flessione della piastra tra i gruppi (con taglio e sforzo normale)";
        });
        return f == x.Verifiche.end() ? -1.0 : f->Rapporto();
    };
    EXPECT_NEAR(Flessione(rs), 0.18647, 1e-5);
    EXPECT_NEAR(r.VPiastraEd, 30606.60, 0.01);
    EXPECT_NEAR(r.NPiastraEd, 10606.60, 0.01);
    EXPECT_NEAR(r.MPiastraEd, 3660035.71, 0.01);
    EXPECT_NEAR(r.VplPiastra, 205646.67, 0.01);
    EXPECT_NEAR(r.MPiastraRd, 15859448.39, 0.01);
    EXPECT_NEAR(Flessione(r), 0.23078, 1e-5);
    // Braces of 130 kN each way: the plate fails on them.
    {
        auto forte = u;
        forte.NSaldaturaControventi = forte.VSaldaturaControventi = 130000;
        const auto f = prg::VerificaUnioneLegno(forte);
        EXPECT_NEAR(f.VPiastraEd, 150000, 1e-6);
        EXPECT_NEAR(f.MPiastraEd, 11540000, 1e-6);
        EXPECT_NEAR(f.MPiastraRd, 9853767.38, 0.01);
        EXPECT_NEAR(Flessione(f), 1.17113, 1e-5);
        EXPECT_FALSE(f.Verificato());
    }
    // Braces of 110 kN each way: the fillets of any layout fail, the
    // joint is not verified.
    {
        auto forte = u;
        forte.NSaldaturaControventi = forte.VSaldaturaControventi = 110000;
        const auto f = prg::VerificaUnioneLegno(forte);
        EXPECT_NEAR(f.fwEd, 1232.51, 0.01);
        EXPECT_FALSE(f.Verificato());
        const auto z = ProgettaUnioneLegno(forte);
        EXPECT_FALSE(z.Verificato());
        EXPECT_EQ(z.Messaggio.rfind("nessuna disposizione dei connettori verifica l'unione", 0), 0u) << z.Messaggio;
    }
    // The node in the plate's plane: the beam from its end 10 mm clear of
    // the column's face, the brace from its cut, the plate fixed to the
    // face; the beam's group on the beam's end, the brace's on its cut.
    {
        auto x = g;
        const auto rg = ProgettaUnioneLegno(x);
        prg::TProspettoNodoLegno pn;
        ASSERT_TRUE(ProspettoNodoUnioneLegno(d, *q, u, r, {{x, rg}}, pn));
        EXPECT_DOUBLE_EQ(pn.Faccia, 60);
        ASSERT_EQ(pn.Gruppi.size(), 2u);
        EXPECT_NEAR(pn.Gruppi[0].Origine[0], 70, 1e-9);
        EXPECT_NEAR(pn.Gruppi[0].Origine[1], 0, 1e-9);
        EXPECT_NEAR(pn.Gruppi[1].Origine[0], 211.92, 0.01);
        EXPECT_NEAR(pn.Gruppi[1].Origine[1], 211.92, 0.01);
        EXPECT_EQ(pn.Gruppi[1].Nome, "Controvento " + std::to_string(c));
        const auto m = std::find_if(pn.Membri.begin(), pn.Membri.end(),
                                    [&](const auto& y) { return y.Nome == "Trave " + std::to_string(p->Asta); });
        ASSERT_NE(m, pn.Membri.end());
        EXPECT_DOUBLE_EQ(m->Inizio, 70);
        EXPECT_DOUBLE_EQ(m->Larghezza, 240);
        // Without a brace's group nothing to draw.
        EXPECT_FALSE(ProspettoNodoUnioneLegno(d, *q, u, r, {}, pn));
    }
    // The column's side left to the engineer, as without a brace.
    prg::TDatiUnioneLegno v;
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, *q, u, v, err));
    EXPECT_EQ(err, "Lato del supporto non progettato: le verifiche locali della colonna in acciaio " +
                       std::to_string(q->Supporto) + " sotto la piastra saldata sono da eseguire a parte");
    // A hollow profile's plate (26) alike.
    d.Tipi.back().Prof.Forma = 7;
    {
        const auto cave = PosizioniUnioniLegno(d);
        const auto h = std::find_if(cave.begin(), cave.end(),
                                    [&](const auto& x) { return x.Nodo == p->Nodo && x.Asta == p->Asta; });
        ASSERT_NE(h, cave.end());
        ASSERT_EQ(h->Tipi.front(), UNI_UdfLE_26);
        prg::TDatiUnioneLegno t;
        ASSERT_TRUE(DatiUnioneLegno(d, *h, UNI_UdfLE_26, 0.8, prg::GammaMUnioniNtc, t, err)) << err;
        EXPECT_NEAR(t.NSaldaturaControventi, 10606.60, 0.01);
    }
    d.Tipi.back().Prof.Forma = 2;
    // A lattice member and a steel brace: the node refused by name.
    b.TipoElemMetallico = 3;
    EXPECT_FALSE(DatiUnioneLegno(d, *q, UNI_UdfLE_25, 0.8, prg::GammaMUnioniNtc, v, err));
    EXPECT_NE(err.find("l'asta " + std::to_string(c) + " della travatura reticolare arriva nel nodo"),
              std::string::npos)
        << err;
    b.TipoElemMetallico = 2;
    TUdf_Dati_DimenTipo ferro = d.Tipo(b.Tip);
    ferro.Mater = 2;
    d.Tipi.push_back(ferro);
    b.Tip = static_cast<int16_t>(d.Tipi.size() - 1);
    EXPECT_FALSE(DatiUnioneLegno(d, *q, UNI_UdfLE_25, 0.8, prg::GammaMUnioniNtc, v, err));
    EXPECT_EQ(err, TestoNodoAlControvento(UNI_UdfLE_25, c));
}

// At a timber column's foot on a timber beam running on under it the
// plate slotted into the column (17) goes on into a timber brace rising
// from the node in the plate's plane, along the column's larger side: the
// brace's own group cut clear of the column and of the beam below
// (riferimenti/controvento_piede_colonna.py), laid out as on a beam's
// plate; the plate's fixing into the beam left to the engineer; the
// angles (18) and the socket (21), a brace going down and one out of the
// plate's plane still refuse the column's foot by name.
TEST(UdfLegnoTipi, ControventoAlPiedeDellaColonnaSuTrave)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    // A column's foot with a beam ending across the one under it.
    int32_t c = 0;
    const auto p = std::find_if(pos.begin(), pos.end(), [&](const auto& x) {
        if (!x.Base || std::find(x.Tipi.begin(), x.Tipi.end(), UNI_UdfLE_17) == x.Tipi.end())
            return false;
        const auto& t = d.Asta(x.Supporto);
        const double tx = d.Nodo(t.Nof).x - d.Nodo(t.Noi).x, ty = d.Nodo(t.Nof).Y - d.Nodo(t.Noi).Y;
        for (int32_t i = 1; i <= d.NumAste; ++i) {
            const auto& a = d.Asta(i);
            const double ax = d.Nodo(a.Nof).x - d.Nodo(a.Noi).x, ay = d.Nodo(a.Nof).Y - d.Nodo(a.Noi).Y;
            if (a.ElemTrave && (a.Noi == x.Nodo || a.Nof == x.Nodo) && std::abs(ax * tx + ay * ty) < 1e-6) {
                c = i;
                return true;
            }
        }
        return false;
    });
    ASSERT_NE(p, pos.end());
    ASSERT_GT(c, 0);
    {
        auto& col = d.Asta(p->Asta);
        auto& st = col.Noi == p->Nodo ? col.NiSoll : col.NfSoll;
        st = {};
        st.p.T13 = 500;
        st.n.N = -3000;
    }
    auto& b = d.Asta(c);
    b.TipoElemMetallico = 2;
    auto& s = b.Noi == p->Nodo ? b.NiSoll : b.NfSoll;
    s = {};
    s.p.N = 1500;
    s.n.N = -800;
    // The column's larger side (24 of 12 x 24) along its axis rotation.
    const auto col = d.CopiaDatiAsta(p->Nodo, p->Asta, false);
    const double fi = col.RotAsse * 3.14159265358979323846 / 180, ex = std::cos(fi), ey = std::sin(fi);
    auto& n = d.Nodo(b.Noi == p->Nodo ? b.Nof : b.Noi);
    const auto& o = d.Nodo(p->Nodo);
    const auto metti = [&](double lungo, double su, double fuori) {
        n.x = static_cast<float>(o.x + ex * lungo - ey * fuori);
        n.Y = static_cast<float>(o.Y + ey * lungo + ex * fuori);
        n.z = static_cast<float>(o.z + su);
    };
    metti(300, 300, 0);
    std::string err;
    prg::TDatiUnioneLegno u, g;
    ASSERT_TRUE(DatiUnioneLegno(d, *p, UNI_UdfLE_17, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    std::vector<prg::TDatiUnioneLegno> gruppi;
    ASSERT_TRUE(ControventiUnioneLegno(d, *p, u, gruppi, err)) << err;
    ASSERT_EQ(gruppi.size(), 1u);
    EXPECT_EQ(gruppi[0].Controvento, c);
    EXPECT_DOUBLE_EQ(gruppi[0].F, 15000);
    EXPECT_NEAR(gruppi[0].DistanzaForza, 299.71, 0.01);
    EXPECT_NEAR(gruppi[0].LiberoPiastra, 130.00, 0.01);
    EXPECT_DOUBLE_EQ(gruppi[0].CompressionePiastra, 8000);
    {
        auto x = gruppi[0];
        AllineaControventoUnioneLegno(u, x);
        const auto r = ProgettaUnioneLegno(x);
        EXPECT_TRUE(r.Verificato()) << r.Messaggio;
        EXPECT_EQ(x.Righe, 2);
        EXPECT_EQ(x.PerRiga, 1);
        EXPECT_NEAR(r.FRd, 19869.86, 0.01);
        EXPECT_NEAR(r.NbRdPiastra, 170003.13, 0.01);
    }
    // The beam under the column across the plate's plane, then along it
    // (the column turned a quarter, the brace with it): the column sets
    // the same cut.
    {
        const auto& t = d.Asta(p->Supporto);
        const double tx = d.Nodo(t.Nof).x - d.Nodo(t.Noi).x, ty = d.Nodo(t.Nof).Y - d.Nodo(t.Noi).Y;
        ASSERT_LT(std::abs(tx * ex + ty * ey), 1e-6);
        TSagomaControventoLegno l;
        ASSERT_TRUE(SagomaControventoUnioneLegno(d, *p, UNI_UdfLE_17, c, l, err)) << err;
        EXPECT_EQ(l.Ostacolo, p->Asta);
        const auto tipo = d.Asta(p->Asta).Tip;
        auto girata = d.Tipo(tipo);
        girata.Ang += 90;
        d.Tipi.push_back(girata);
        d.Asta(p->Asta).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
        const double f2 = d.CopiaDatiAsta(p->Nodo, p->Asta, false).RotAsse * 3.14159265358979323846 / 180;
        const double gx = std::cos(f2), gy = std::sin(f2);
        ASSERT_GT(std::abs(tx * gx + ty * gy), 1);
        n.x = static_cast<float>(o.x + gx * 300), n.Y = static_cast<float>(o.Y + gy * 300);
        ASSERT_TRUE(SagomaControventoUnioneLegno(d, *p, UNI_UdfLE_17, c, l, err)) << err;
        EXPECT_NEAR(l.Taglio, 299.71, 0.01);
        EXPECT_NEAR(l.Libero, 130.00, 0.01);
        d.Asta(p->Asta).Tip = tipo;
        metti(300, 300, 0);
    }
    // The column's own group as without the brace; its plate's fixing into
    // the beam left to the engineer.
    EXPECT_TRUE(ProgettaUnioneLegno(u).Verificato());
    prg::TDatiUnioneLegno v;
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, *p, u, v, err));
    EXPECT_EQ(err, "Lato del supporto non progettato: il fissaggio della piastra alla trave in legno " +
                       std::to_string(p->Supporto) +
                       " sotto la colonna e le verifiche locali della trave sono da eseguire a parte");
    // The angles and the socket carry no brace.
    for (const auto k : {UNI_UdfLE_18, UNI_UdfLE_21}) {
        EXPECT_FALSE(DatiUnioneLegno(d, *p, k, 0.8, prg::GammaMUnioniNtc, g, err)) << int(k);
        EXPECT_EQ(err, TestoNodoAlControvento(k, c, UNI_UdfLE_17)) << int(k);
    }
    // Going down from the node, or 10 degrees out of the plate's plane: the
    // column's foot refused by name.
    metti(300, -300, 0);
    EXPECT_FALSE(DatiUnioneLegno(d, *p, UNI_UdfLE_17, 0.8, prg::GammaMUnioniNtc, g, err));
    EXPECT_EQ(err, TestoNodoAlControvento(UNI_UdfLE_17, c));
    metti(300, 300, 300 * std::tan(10 * 3.14159265358979323846 / 180));
    EXPECT_FALSE(DatiUnioneLegno(d, *p, UNI_UdfLE_17, 0.8, prg::GammaMUnioniNtc, g, err));
    EXPECT_EQ(err, TestoNodoAlControvento(UNI_UdfLE_17, c));
    EXPECT_FALSE(DatiControventoUnioneLegno(d, *p, UNI_UdfLE_17, c, u, g, err));
    EXPECT_EQ(err, "Unione \"" + TUdf_Dati::DescrizioneUnione(UNI_UdfLE_17) + "\" non applicabile: il controvento " +
                       std::to_string(c) + " non sta nel piano della piastra della colonna " +
                       std::to_string(p->Asta) +
                       ": collegare il controvento con un'unione propria fuori dal nodo o progettare il nodo a parte");
}

TEST(UdfLegnoTipi, ProgettoDeiTipi)
{
    TEdificio e;
    auto pos = PosizioniUnioniLegno(*e.d);
    const auto colonna = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    ASSERT_NE(colonna, pos.end());
    auto p = *colonna;
    // 2000 daN of end shear at the node, the other shear smaller.
    auto& a = e.d->Asta(p.Asta);
    auto& s = a.Noi == p.Nodo ? a.NiSoll : a.NfSoll;
    s.p.T12 = 1200, s.p.T13 = 1600;
    s.n.T12 = -900;
    // The beam's group carries the moment of the lever to where the other
    // side takes the force (riferimenti/eccentricita_unioni_legno.py):
    // this column is 120 deep along the beam, its axis 70 beyond the
    // beam's end; the angles' and the main beam's face 10 beyond it.
    const struct {
        TEnumUnioni k;
        bool trave;
        int perRiga, righe;
        double a2, FvRk, FRd, F90Rd;
        double leva, M, FiEd, FiRd, F90Ed, NtRd;
    } casi[] = {
        {UNI_UdfLE_01, false, 6, 2, 156, 6655.63, 85192.00, 30289.28, 244, 4.88e6, 6265.34, 6536.20, 25206.81,
         351705.60},
        {UNI_UdfLE_13, true, 4, 2, 156, 6655.63, 56794.67, 30289.28, 148, 2.96e6, 6322.71, 6586.69, 20186.92,
         237772.80},
        // The plate welded to a steel column's face: the beam's side as on
        // the main beam's face.
        {UNI_UdfLE_25, false, 4, 2, 156, 6655.63, 56794.67, 30289.28, 148, 2.96e6, 6322.71, 6586.69, 20186.92,
         237772.80},
        // The plate anchored to a concrete column's face: the same beam's side.
        {UNI_UdfLE_16, false, 4, 2, 156, 6655.63, 56794.67, 30289.28, 148, 2.96e6, 6322.71, 6586.69, 20186.92,
         237772.80},
        // And on a concrete main beam's face.
        {UNI_UdfLE_24, true, 4, 2, 156, 6655.63, 56794.67, 30289.28, 148, 2.96e6, 6322.71, 6586.69, 20186.92,
         237772.80},
        {UNI_UdfLE_02, false, 1, 4, 52, 10628.17, 45346.86, 33042.85, 94, 1.88e6, 11943.16, 13509.30, 20000, 66873.60},
        {UNI_UdfLE_03, true, 1, 4, 52, 10628.17, 45346.86, 33042.85, 94, 1.88e6, 11943.16, 13509.30, 20000, 66873.60},
        // The beam's end in a socket on a column's or a main beam's face:
        // bolts between its walls as between the angles.
        {UNI_UdfLE_19, false, 1, 4, 52, 10628.17, 45346.86, 33042.85, 94, 1.88e6, 11943.16, 13509.30, 20000, 66873.60},
        {UNI_UdfLE_22, false, 1, 4, 52, 10628.17, 45346.86, 33042.85, 94, 1.88e6, 11943.16, 13509.30, 20000, 66873.60},
        {UNI_UdfLE_20, true, 1, 4, 52, 10628.17, 45346.86, 33042.85, 94, 1.88e6, 11943.16, 13509.30, 20000, 66873.60},
        {UNI_UdfLE_23, true, 1, 4, 52, 10628.17, 45346.86, 33042.85, 94, 1.88e6, 11943.16, 13509.30, 20000, 66873.60},
    };
    for (const auto& c : casi) {
        p.Tipi = c.trave ? std::vector<TEnumUnioni>{UNI_UdfLE_13, UNI_UdfLE_03, UNI_UdfLE_24, UNI_UdfLE_20,
                                                    UNI_UdfLE_23}
                         : std::vector<TEnumUnioni>{UNI_UdfLE_01, UNI_UdfLE_02, UNI_UdfLE_25, UNI_UdfLE_16,
                                                    UNI_UdfLE_19, UNI_UdfLE_22};
        prg::TDatiUnioneLegno u;
        std::string err;
        ASSERT_TRUE(DatiUnioneLegno(*e.d, p, c.k, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        EXPECT_DOUBLE_EQ(u.F, 20000);
        EXPECT_DOUBLE_EQ(u.rhok1, 385);
        EXPECT_EQ(u.TipoUnione, c.k);
        EXPECT_EQ(u.Identificativo, p.Identificativo);
        if (c.k == UNI_UdfLE_01 || c.k == UNI_UdfLE_02) {
            // Before, the shear alone: three rows of one dowel, two of one
            // bolt held; their worst fastener now takes more than it can.
            const bool inserto = c.k == UNI_UdfLE_01;
            auto prima = u;
            prima.PerRiga = 1, prima.Righe = inserto ? 3 : 2;
            prima.Distanze = {0, inserto ? 78.0 : 156.0, 84, 0, 48, 36};
            prima.E1Piastra = prima.E2Piastra = 20;
            prima.he1 = 204;
            const auto rp = prg::VerificaUnioneLegno(prima);
            ASSERT_TRUE(rp.MomentoCalcolato);
            EXPECT_NEAR(rp.FRd, inserto ? 21298.00 : 22673.43, 0.01);
            EXPECT_NEAR(rp.Leva, inserto ? 154 : 94, 1e-9);
            EXPECT_NEAR(rp.FiEd, inserto ? 20838.76 : 15659.93, 0.01);
            EXPECT_NEAR(rp.FiRd, inserto ? 9515.02 : 12806.58, 0.01);
            EXPECT_FALSE(rp.Verificato());
        }
        const auto r = ProgettaUnioneLegno(u);
        ASSERT_TRUE(r.Verificato()) << int(c.k) << " " << r.Messaggio;
        EXPECT_EQ(u.PerRiga, c.perRiga) << int(c.k);
        EXPECT_EQ(u.Righe, c.righe) << int(c.k);
        EXPECT_DOUBLE_EQ(u.Distanze.a2, c.a2);
        EXPECT_DOUBLE_EQ(u.he1, 204);
        EXPECT_NEAR(r.Connettore.FvRk, c.FvRk, 0.01) << int(c.k);
        EXPECT_NEAR(r.FRd, c.FRd, 0.01) << int(c.k);
        ASSERT_TRUE(r.FendimentoCalcolato);
        EXPECT_NEAR(r.F90Rd, c.F90Rd, 0.01) << int(c.k);
        EXPECT_NEAR(r.NtRd, c.NtRd, 0.01) << int(c.k);
        ASSERT_TRUE(r.MomentoCalcolato) << int(c.k);
        // The plate welded to the steel column's face: its fillets under
        // the shear and the whole moment (riferimenti/saldatura_inserto_acciaio.py).
        EXPECT_EQ(r.SaldaturaCalcolata, c.k == UNI_UdfLE_25) << int(c.k);
        if (c.k == UNI_UdfLE_25) {
            EXPECT_DOUBLE_EQ(u.GolaSaldatura, 5);
            EXPECT_NEAR(r.LSaldatura, 186, 1e-9);
            EXPECT_NEAR(r.fwEd, 262.25, 0.01);
            EXPECT_NEAR(r.fwRd, 1168.29, 0.01);
            const auto w = std::find_if(r.Verifiche.begin(), r.Verifiche.end(), [](const prg::TVerifica& v) {
                return v.Nome == "Saldatura della piastra al supporto in acciaio";
            });
            ASSERT_NE(w, r.Verifiche.end());
            EXPECT_NEAR(w->Rapporto(), 0.22448, 1e-5);
            // The report says the weld.
            const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_saldatura";
            std::filesystem::create_directories(dir);
            ASSERT_TRUE(prg::RelazioneUnioneLegno(dir / "r.rtf", u, r));
            {
                std::ifstream in(dir / "r.rtf", std::ios::binary);
                const std::string t{std::istreambuf_iterator<char>(in), {}};
                EXPECT_NE(t.find("due cordoni d'angolo di gola a = 5,0 mm lunghi 186 mm"), std::string::npos);
            }
            std::filesystem::remove_all(dir);
            // Without the lever the weld's moment is unknown: not passed.
            auto senza = u;
            senza.DistanzaForza = -1;
            EXPECT_FALSE(prg::VerificaUnioneLegno(senza).Verificato());
        }
        EXPECT_NEAR(r.Leva, c.leva, 1e-9) << int(c.k);
        EXPECT_NEAR(r.Momento, c.M, 1e-3) << int(c.k);
        EXPECT_NEAR(r.FiEd, c.FiEd, 0.01) << int(c.k);
        EXPECT_NEAR(r.FiRd, c.FiRd, 0.01) << int(c.k);
        for (const auto& v : r.Verifiche)
            if (v.Nome == "Fendimento del legno") {
                EXPECT_NEAR(v.Sollecitazione, c.F90Ed, 0.01) << int(c.k);
            }
        // One fastener fewer does not hold.
        auto meno = u;
        meno.Righe -= 1;
        meno.Distanze.a2 = meno.Righe > 1 ? std::floor((240.0 - 48 - 36) / (meno.Righe - 1)) : 0;
        EXPECT_FALSE(prg::VerificaUnioneLegno(meno).Verificato()) << int(c.k);
    }
    // 1500 daN of axial force at the end: the resultant at its angle to
    // the grain, the block and the splitting each under its component.
    s.n.N = -1500;
    for (const auto k : {UNI_UdfLE_01, UNI_UdfLE_02}) {
        p.Tipi = {UNI_UdfLE_01, UNI_UdfLE_02};
        prg::TDatiUnioneLegno u;
        std::string err;
        ASSERT_TRUE(DatiUnioneLegno(*e.d, p, k, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        EXPECT_NEAR(u.F, 25000, 1e-6);
        EXPECT_NEAR(u.Alfa1, 53.1301, 5e-4);
        const auto r = ProgettaUnioneLegno(u);
        ASSERT_TRUE(r.Verificato()) << int(k) << " " << r.Messaggio;
        ASSERT_TRUE(r.BloccoLegnoCalcolato && r.FendimentoCalcolato) << int(k);
        // The splitting under the fasteners' shares across the grain,
        // which the group's moment only raises above the 20 kN.
        ASSERT_TRUE(r.MomentoCalcolato);
        for (const auto& v : r.Verifiche)
            if (v.Nome == "Rottura a blocco del legno") {
                EXPECT_NEAR(v.Sollecitazione, 15000, 1e-6);
            } else if (v.Nome == "Fendimento del legno") {
                EXPECT_DOUBLE_EQ(v.Sollecitazione, r.F90Ed);
                EXPECT_GE(v.Sollecitazione, 20000 - 1e-6);
            } else if (v.Nome == "Taglio della piastra tra i gruppi") {
                // Each plate between the groups: its share of the 20 kN
                // across the grain.
                EXPECT_NEAR(v.Sollecitazione, 20000.0 / r.Piastre, 1e-6) << int(k);
            } else if (v.Nome == "Compressione del legno contro la piastra (forza trasversale alla piastra)") {
                // The plate pushed across its plane by the shear along the
                // beam's width (local y): 1200 daN of the two.
                EXPECT_NEAR(v.Sollecitazione, 12000, 1e-6) << int(k);
            } else if (v.Nome.find("più sollecitato") == std::string::npos &&
                       v.Nome.find("tra i gruppi") == std::string::npos &&
                       v.Nome.find("fuori dal suo piano") == std::string::npos &&
                       v.Nome.find("alla faccia del supporto") == std::string::npos) {
                EXPECT_NEAR(v.Sollecitazione, 25000, 1e-6) << v.Nome;
            }
    }
    s.n.N = 0;
    // A kind not admitted at the place, a member no timber beam.
    prg::TDatiUnioneLegno u;
    std::string err;
    EXPECT_FALSE(DatiUnioneLegno(*e.d, *colonna, UNI_UdfLE_13, 0.8, 1.5, u, err));
    EXPECT_EQ(err, "Unione \"Trave Trave Inserto\" non prevista in questa posizione");
    auto q = *colonna;
    q.Asta = q.Supporto;
    EXPECT_FALSE(DatiUnioneLegno(*e.d, q, UNI_UdfLE_01, 0.8, 1.5, u, err));
    EXPECT_EQ(err, "L'asta " + std::to_string(q.Supporto) + " non è una trave in legno");
}

// The plate of UNI_UdfLE_01 runs on into a slot in the column's face, the
// dowels through the column: the column's face across the beam gives the
// side members, its depth along the beam the depth that splits under the
// beam's axial force, which acts across the column's grain while the
// shear runs along it. The example's columns (their axis at 90 degrees)
// meet a beam along y with their 120 mm side, one along x with 240.
TEST(UdfLegnoTipi, LatoDelSupporto)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto lungoY = [&](const TPosizioneUnioneLegno& p) {
        const auto& a = d.Asta(p.Asta);
        return std::abs(d.Nodo(a.Noi).x - d.Nodo(a.Nof).x) < 1e-3;
    };
    const auto y = std::find_if(pos.begin(), pos.end(), [&](const auto& p) { return p.SuColonna && lungoY(p); });
    const auto x = std::find_if(pos.begin(), pos.end(), [&](const auto& p) { return p.SuColonna && !lungoY(p); });
    ASSERT_NE(y, pos.end());
    ASSERT_NE(x, pos.end());
    const auto Taglio = [&](const TPosizioneUnioneLegno& p, double N) {
        auto& a = d.Asta(p.Asta);
        auto& s = a.Noi == p.Nodo ? a.NiSoll : a.NfSoll;
        s.p.T12 = 1200, s.p.T13 = 1600, s.n.N = N;
    };
    const struct {
        const TPosizioneUnioneLegno* p;
        double N;
        double t1, h1, alfa, fh, FvRk, FRd, a2, a3c, a4, he, F90Rd;
        int righe;
        // The plate's group bearing, block tearing and net section.
        double Fb, Veff, Nt;
    } casi[] = {
        {&*y, 0, 55, 240, 0, 27.7816, 9314.00, 29804.79, 84, 36, 36, 204, 0, 3, 127015.38, 106965.53, 418579.20},
        {&*x, 0, 115, 120, 0, 27.7816, 11036.84, 23545.25, 48, 36, 36, 84, 0, 2, 84676.92, 106965.53, 153561.60},
        {&*y, -1500, 55, 240, 36.8699, 23.3302, 8086.99, 25878.37, 81, 51, 39, 201, 28886.23, 3, 127015.38, 106965.53,
         66873.60},
    };
    for (const auto& c : casi) {
        Taglio(*c.p, c.N);
        prg::TDatiUnioneLegno u, s;
        std::string err;
        ASSERT_TRUE(DatiUnioneLegno(d, *c.p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        const auto rt = ProgettaUnioneLegno(u);
        if (c.p == &*y && c.N == 0) {
            // The column 240 deep along the beam puts its axis 130 beyond
            // the beam's end: no layout of the beam's group carries that
            // moment (riferimenti/eccentricita_unioni_legno.py).
            EXPECT_DOUBLE_EQ(u.DistanzaForza, 130);
            EXPECT_FALSE(rt.Verificato());
            EXPECT_EQ(rt.Messaggio, "nessuna disposizione dei connettori verifica l'unione (provate fino a 5 file di 6)")
                << rt.Messaggio;
        }
        ASSERT_TRUE(DatiSupportoUnioneLegno(d, *c.p, u, s, err)) << err;
        EXPECT_DOUBLE_EQ(s.DistanzaForza, -1);
        EXPECT_TRUE(err.empty());
        EXPECT_TRUE(s.LatoSupporto && !u.LatoSupporto);
        EXPECT_EQ(s.TipoUnione, UNI_UdfLE_01);
        EXPECT_EQ(s.Connettore, prg::TConnettoreLegno::Spinotto);
        EXPECT_DOUBLE_EQ(s.t1, c.t1);
        EXPECT_DOUBLE_EQ(s.h1, c.h1);
        EXPECT_NEAR(s.Alfa1, c.alfa, 5e-4);
        EXPECT_NEAR(s.F, u.F, 1e-9);
        const auto r = ProgettaSupportoUnioneLegno(s);
        ASSERT_TRUE(r.Verificato()) << r.Messaggio;
        EXPECT_EQ(s.Righe, c.righe);
        EXPECT_EQ(s.PerRiga, 1);
        EXPECT_DOUBLE_EQ(s.Distanze.a2, c.a2);
        // No loaded end: the column runs on below; a3,c kept to its top.
        EXPECT_DOUBLE_EQ(s.Distanze.a3t, 0);
        EXPECT_DOUBLE_EQ(s.Distanze.a3c, c.a3c);
        EXPECT_DOUBLE_EQ(s.Distanze.a4t, c.a4);
        EXPECT_DOUBLE_EQ(s.Distanze.a4c, c.a4);
        EXPECT_NEAR(r.fh1, c.fh, 1e-4);
        EXPECT_NEAR(r.Connettore.FvRk, c.FvRk, 0.01);
        EXPECT_NEAR(r.FRd, c.FRd, 0.01);
        EXPECT_NEAR(r.FbRdGruppo, c.Fb, 0.01);
        EXPECT_NEAR(r.VeffRd, c.Veff, 0.01);
        EXPECT_NEAR(r.NtRd, c.Nt, 0.01);
        EXPECT_FALSE(r.BloccoLegnoCalcolato);
        EXPECT_EQ(r.FendimentoCalcolato, c.F90Rd > 0);
        if (c.F90Rd > 0) {
            EXPECT_DOUBLE_EQ(s.he1, c.he);
            EXPECT_NEAR(r.F90Rd, c.F90Rd, 0.01);
            for (const auto& v : r.Verifiche)
                if (v.Nome == "Fendimento del legno")
                    EXPECT_NEAR(v.Sollecitazione, 15000, 1e-6);
        }
        Taglio(*c.p, 0);
    }
    // Two rows of one dowel fall short of the 20 kN on the 120 mm face:
    // two along the grain count 1.4695 each.
    Taglio(*y, 0);
    prg::TDatiUnioneLegno u, s;
    std::string err;
    ASSERT_TRUE(DatiUnioneLegno(d, *y, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    ASSERT_TRUE(DatiSupportoUnioneLegno(d, *y, u, s, err)) << err;
    ProgettaSupportoUnioneLegno(s);
    auto due = s;
    due.Righe = 2, due.Distanze.a2 = 168, due.he1 = 204;
    const auto r2 = prg::VerificaUnioneLegno(due);
    ASSERT_TRUE(r2.Progettato);
    EXPECT_NEAR(r2.FRd, 19869.86, 0.01);
    EXPECT_FALSE(r2.Verificato());
    EXPECT_NEAR(prg::NumeroEfficace(2, 60, 12, 0), 1.4695, 1e-4);
    // The plate's thickness typed for the beam: the slot keeps the face.
    auto t = u;
    t.SpessorePiastra = 10;
    AllineaSupportoUnioneLegno(t, s);
    EXPECT_DOUBLE_EQ(s.t1, 54);
    EXPECT_DOUBLE_EQ(s.SpessorePiastra, 10);
    // The angles' support side, a support not of timber: said, not designed.
    // The plate of two beams spliced: the other beam's side is its own
    // row's, said.
    auto t13 = *std::find_if(pos.begin(), pos.end(), [](const auto& p) { return !p.SuColonna; });
    t13.Tipi = {UNI_UdfLE_13};
    ASSERT_TRUE(DatiUnioneLegno(d, t13, UNI_UdfLE_13, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, t13, u, s, err));
    const auto altra = std::to_string(t13.Supporto);
    EXPECT_EQ(err, "Lato della trave " + altra + " non progettato qui: la piastra prosegue nella trave " + altra +
                       ", i cui connettori si progettano con la stessa unione nella riga di quella trave");
    // Angles on the example's column: its 240 mm face leaves 60 mm each
    // side of the 120 mm beam, too little for a bolt at 3 d from both
    // sides; its 120 mm face none.
    for (const auto* q : {&*x, &*y}) {
        ASSERT_TRUE(DatiUnioneLegno(d, *q, UNI_UdfLE_02, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        bool impossibile = true;
        const bool dati = DatiSupportoUnioneLegno(d, *q, u, s, err, &impossibile);
        EXPECT_EQ(dati, q == &*x) << err;
        EXPECT_EQ(impossibile, !dati);
        if (dati) {
            EXPECT_DOUBLE_EQ(s.h1, 60);
            const auto r = ProgettaSupportoUnioneLegno(s);
            EXPECT_FALSE(r.Progettato);
            EXPECT_EQ(r.Messaggio, "posto per ciascuna ala delle squadrette accanto alla trave 60 mm: Distanza dal "
                                   "bordo scarico (a4,c) minore del minimo di EN 1995-1-1");
        } else
            EXPECT_EQ(err, "la faccia della colonna " + std::to_string(q->Supporto) +
                               " (120 mm) non lascia posto alle ali delle squadrette accanto alla trave");
    }
    ASSERT_TRUE(DatiUnioneLegno(d, *y, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    d.Tipi[static_cast<size_t>(d.Asta(y->Supporto).Tip)].Mater = 0;
    bool impossibile = true;
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, *y, u, s, err, &impossibile));
    EXPECT_FALSE(impossibile);
    EXPECT_EQ(err, "Lato del supporto non progettato: la colonna " + std::to_string(y->Supporto) +
                       " non è in legno; la piastra, il suo collegamento e le verifiche locali della colonna sono "
                       "da eseguire a parte");
    // On the concrete column the plate anchored to its face is offered in
    // place of the slotted one: the beam's side as the slotted plate's
    // with the lever from the face, its anchors left to the engineer.
    // (The column alone of concrete: its type is the beams' too.)
    d.Tipi[static_cast<size_t>(d.Asta(y->Supporto).Tip)].Mater = 3;
    auto cls = d.Tipo(d.Asta(y->Supporto).Tip);
    cls.Mater = 0;
    d.Tipi.push_back(cls);
    d.Asta(y->Supporto).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
    const auto dopo = PosizioniUnioniLegno(d);
    const auto q = std::find_if(dopo.begin(), dopo.end(),
                                [&](const auto& x) { return x.Nodo == y->Nodo && x.Asta == y->Asta; });
    ASSERT_NE(q, dopo.end());
    ASSERT_EQ(q->Tipi.front(), UNI_UdfLE_16);
    EXPECT_FALSE(DatiUnioneLegno(d, *q, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err));
    ASSERT_TRUE(DatiUnioneLegno(d, *q, UNI_UdfLE_16, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    EXPECT_EQ(u.Connettore, prg::TConnettoreLegno::Spinotto);
    EXPECT_EQ(u.Piastra, prg::TPiastraLegno::Interna);
    EXPECT_DOUBLE_EQ(u.DistanzaForza, GiocoUnioneLegno);
    EXPECT_DOUBLE_EQ(u.GolaSaldatura, 0);
    impossibile = true;
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, *q, u, s, err, &impossibile));
    EXPECT_FALSE(impossibile);
    EXPECT_EQ(err, "Lato del supporto non progettato: il fissaggio della piastra alla colonna in calcestruzzo " +
                       std::to_string(q->Supporto) + " (ancoranti) e le verifiche locali della colonna sono da "
                       "eseguire a parte");
}

// Each of the two angles' legs on the support's face, its bolts through
// the support: half the beam's shear across them (across a main beam's
// grain, along a column's), half its axial force along them, borne by
// washers on the timber (figures of riferimenti/squadrette_supporto_legno.py).
TEST(UdfLegnoTipi, SquadretteSulSupporto)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto trave = std::find_if(pos.begin(), pos.end(), [](const auto& p) { return !p.SuColonna; });
    const auto colonna = std::find_if(pos.begin(), pos.end(), [](const auto& p) { return p.SuColonna; });
    ASSERT_NE(trave, pos.end());
    ASSERT_NE(colonna, pos.end());
    // The column 360 x 360.
    auto grande = d.Tipo(d.Asta(colonna->Supporto).Tip);
    grande.B = grande.H = 36;
    d.Tipi.push_back(grande);
    d.Asta(colonna->Supporto).Tip = static_cast<int32_t>(d.Tipi.size() - 1);
    const struct {
        const TPosizioneUnioneLegno* p;
        TEnumUnioni k;
        double N;
        double t1, h1, alfa, F, Fax, FvRk, FRd, a2, F90Rd, FaxGruppo, interazione;
        int righe, perRiga;
    } casi[] = {
        {&*trave, UNI_UdfLE_03, 0, 120, 240, 90, 10000, 0, 10469.37, 11167.33, 156, 33042.85, 0, 0, 2, 1},
        {&*trave, UNI_UdfLE_03, -1500, 120, 240, 90, 10000, 7500, 10469.37, 22334.66, 52, 33042.85, 14162.30,
         0.97731, 4, 1},
        {&*colonna, UNI_UdfLE_02, 0, 360, 120, 0, 10000, 0, 13240.15, 14122.82, 48, 0, 0, 0, 2, 1},
        {&*colonna, UNI_UdfLE_02, -1500, 360, 120, 0, 10000, 7500, 13240.15, 23671.25, 0, 0, 17702.87, 0.84611, 1,
         5},
    };
    for (const auto& c : casi) {
        auto& a = d.Asta(c.p->Asta);
        auto& s = a.Noi == c.p->Nodo ? a.NiSoll : a.NfSoll;
        s = {};
        s.p.T12 = 1200, s.p.T13 = 1600, s.n.N = c.N;
        prg::TDatiUnioneLegno u, v;
        std::string err;
        ASSERT_TRUE(DatiUnioneLegno(d, *c.p, c.k, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        ASSERT_TRUE(DatiSupportoUnioneLegno(d, *c.p, u, v, err)) << err;
        EXPECT_EQ(v.Gruppi, 2);
        EXPECT_EQ(v.Piastra, prg::TPiastraLegno::Esterna);
        EXPECT_EQ(v.Connettore, prg::TConnettoreLegno::Bullone);
        EXPECT_DOUBLE_EQ(v.fc90k1, 2.5);
        EXPECT_DOUBLE_EQ(v.t1, c.t1);
        EXPECT_DOUBLE_EQ(v.h1, c.h1);
        EXPECT_NEAR(v.Alfa1, c.alfa, 1e-9);
        EXPECT_NEAR(v.F, c.F, 1e-6);
        EXPECT_NEAR(v.Fassiale, c.Fax, 1e-6);
        const auto r = ProgettaSupportoUnioneLegno(v);
        ASSERT_TRUE(r.Verificato()) << int(c.k) << " " << r.Messaggio;
        EXPECT_EQ(v.Righe, c.righe) << int(c.k) << " " << c.N;
        EXPECT_EQ(v.PerRiga, c.perRiga) << int(c.k) << " " << c.N;
        EXPECT_DOUBLE_EQ(v.Distanze.a2, c.a2);
        EXPECT_NEAR(r.Connettore.FvRk, c.FvRk, 0.01);
        EXPECT_NEAR(r.FRd, c.FRd, 0.01);
        EXPECT_EQ(r.FendimentoCalcolato, c.F90Rd > 0);
        if (c.F90Rd > 0) {
            EXPECT_DOUBLE_EQ(v.he1, 204);
            EXPECT_NEAR(r.F90Rd, c.F90Rd, 0.01);
            // Both legs split the main beam together.
            for (const auto& w : r.Verifiche)
                if (w.Nome == "Fendimento del legno")
                    EXPECT_NEAR(w.Sollecitazione, 20000, 1e-6);
        }
        if (c.Fax > 0 && c.k == UNI_UdfLE_03) {
            // The report gives each leg's side with its pull.
            const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_squadrette";
            std::filesystem::create_directories(dir);
            const auto ru = ProgettaUnioneLegno(u);
            ASSERT_TRUE(prg::RelazioneUnioneLegno(dir / "r.rtf", u, ru, &v, &r, {}));
            std::ifstream in(dir / "r.rtf", std::ios::binary);
            const std::string t{std::istreambuf_iterator<char>(in), {}};
            // The beam's group carries the lever's moment: the joint
            // verified whole.
            for (const char* x : {"per ciascuna delle 2 squadrette", "Fax,Rd = 3,54 kN", "LATO DEL SUPPORTO VERIFICATO",
                                  "T-stub equivalente, leff = 0,5 ba", "(effetto leva)",
                                  "Punta dell'ala sul supporto: forza di leva Q =",
                                  "forza ripresa a 10 mm oltre l", "UNIONE VERIFICATA"})
                EXPECT_NE(t.find(x), std::string::npos) << x;
            EXPECT_EQ(t.find("NON VERIFICAT"), std::string::npos);
            EXPECT_EQ(t.find("VERIFICATA IN PARTE"), std::string::npos);
            EXPECT_EQ(t.find("non considerato"), std::string::npos);
            in.close();
            std::filesystem::remove_all(dir);
        }
        if (c.Fax > 0) {
            EXPECT_NEAR(r.FaxRdRondella, 3540.57, 0.01);
            EXPECT_NEAR(r.FtRd, 48556.80, 0.01);
            EXPECT_NEAR(r.BpRd, 98171.50, 0.01);
            EXPECT_NEAR(r.FaxRd * v.PerRiga * v.Righe, c.FaxGruppo, 0.01);
            ASSERT_EQ(r.Verifiche.back().Nome, "Taglio e trazione dei bulloni");
            EXPECT_NEAR(r.Verifiche.back().Sollecitazione, c.interazione, 1e-4);
        } else
            EXPECT_EQ(r.FaxRd, 0);
        s = {};
    }
    // Dowels cannot be pulled: the angles keep their bolts; a force along
    // screws or a bolt off the series is refused by its own code.
    prg::TDatiUnioneLegno u, v;
    std::string err;
    auto& a = d.Asta(trave->Asta);
    auto& st = a.Noi == trave->Nodo ? a.NiSoll : a.NfSoll;
    st.p.T12 = 1200, st.p.T13 = 1600, st.n.N = -1500;
    ASSERT_TRUE(DatiUnioneLegno(d, *trave, UNI_UdfLE_03, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    ASSERT_TRUE(DatiSupportoUnioneLegno(d, *trave, u, v, err)) << err;
    u.Connettore = prg::TConnettoreLegno::Spinotto;
    AllineaSupportoUnioneLegno(u, v);
    EXPECT_EQ(v.Connettore, prg::TConnettoreLegno::Bullone);
    // The beam's force typed larger: the shares follow.
    u.F *= 2;
    AllineaSupportoUnioneLegno(u, v);
    EXPECT_NEAR(v.F, 20000, 1e-6);
    EXPECT_NEAR(v.Fassiale, 15000, 1e-6);
    ProgettaSupportoUnioneLegno(v);
    v.Connettore = prg::TConnettoreLegno::Vite;
    EXPECT_EQ(prg::VerificaUnioneLegno(v).Errore, prg::ERR_TiroNonPrevisto);
    v.Connettore = prg::TConnettoreLegno::Bullone;
    v.d = 11;
    EXPECT_EQ(prg::VerificaUnioneLegno(v).Errore, prg::ERR_TiroNonPrevisto);
}

// A socket on a timber face: its back plate's two wings bolted through
// the support as two angles' legs, on a column each wing's room less the
// socket's wall (riferimenti/bicchiere_supporto_legno.py).
TEST(UdfLegnoTipi, BicchiereSulSupportoInLegno)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto trave = std::find_if(pos.begin(), pos.end(), [](const auto& p) { return !p.SuColonna && !p.Base; });
    const auto colonna = std::find_if(pos.begin(), pos.end(), [](const auto& p) { return p.SuColonna; });
    ASSERT_NE(trave, pos.end());
    ASSERT_NE(colonna, pos.end());
    ASSERT_NE(std::find(colonna->Tipi.begin(), colonna->Tipi.end(), UNI_UdfLE_22), colonna->Tipi.end());
    ASSERT_NE(std::find(trave->Tipi.begin(), trave->Tipi.end(), UNI_UdfLE_23), trave->Tipi.end());
    auto& tipoColonna = d.Asta(colonna->Supporto).Tip;
    const int32_t tipoOriginale = tipoColonna;
    auto grande = d.Tipo(tipoOriginale);
    grande.B = grande.H = 36;
    d.Tipi.push_back(grande);
    const auto tipoGrande = static_cast<int32_t>(d.Tipi.size() - 1);
    const struct {
        const TPosizioneUnioneLegno* p;
        TEnumUnioni k;
        double N;
        double t1, h1, alfa, F, Fax, FRd;
        int righe, perRiga;
        double a2, rapporto;
    } casi[] = {
        {&*trave, UNI_UdfLE_23, 0, 120, 240, 90, 10000, 0, 11167.33, 2, 1, 156, 0},
        {&*trave, UNI_UdfLE_23, -1500, 120, 240, 90, 10000, 7500, 22334.66, 4, 1, 52, 0.97731},
        {&*colonna, UNI_UdfLE_22, 0, 360, 112, 0, 10000, 0, 10377.08, 1, 2, 0, 0},
        {&*colonna, UNI_UdfLE_22, -1500, 360, 112, 0, 10000, 7500, 23671.25, 1, 5, 0, 0.84611},
    };
    for (const auto& c : casi) {
        tipoColonna = tipoGrande;
        auto& a = d.Asta(c.p->Asta);
        auto& s = a.Noi == c.p->Nodo ? a.NiSoll : a.NfSoll;
        s = {};
        s.p.T12 = 1200, s.p.T13 = 1600, s.n.N = c.N;
        prg::TDatiUnioneLegno u, v;
        std::string err;
        ASSERT_TRUE(DatiUnioneLegno(d, *c.p, c.k, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        ASSERT_TRUE(DatiSupportoUnioneLegno(d, *c.p, u, v, err)) << err;
        EXPECT_EQ(v.Gruppi, 2);
        EXPECT_EQ(v.Piastra, prg::TPiastraLegno::Esterna);
        EXPECT_EQ(v.Connettore, prg::TConnettoreLegno::Bullone);
        EXPECT_TRUE(v.LatoSupporto);
        EXPECT_DOUBLE_EQ(v.t1, c.t1);
        EXPECT_DOUBLE_EQ(v.h1, c.h1);
        EXPECT_NEAR(v.Alfa1, c.alfa, 1e-9);
        EXPECT_NEAR(v.F, c.F, 1e-6);
        EXPECT_NEAR(v.Fassiale, c.Fax, 1e-6);
        AllineaSupportoUnioneLegno(u, v);
        const auto r = ProgettaSupportoUnioneLegno(v);
        ASSERT_TRUE(r.Verificato()) << int(c.k) << " " << r.Messaggio;
        EXPECT_EQ(v.Righe, c.righe) << int(c.k) << " " << c.N;
        EXPECT_EQ(v.PerRiga, c.perRiga) << int(c.k) << " " << c.N;
        EXPECT_DOUBLE_EQ(v.Distanze.a2, c.a2);
        EXPECT_NEAR(r.FRd, c.FRd, 0.01);
        if (c.rapporto > 0) {
            ASSERT_EQ(r.Verifiche.back().Nome, "Taglio e trazione dei bulloni");
            EXPECT_NEAR(r.Verifiche.back().Sollecitazione, c.rapporto, 1e-4);
        }
        if (c.k == UNI_UdfLE_22 && c.Fax == 0) {
            EXPECT_DOUBLE_EQ(v.he1, 56);
            const auto taglio = std::find_if(r.Verifiche.begin(), r.Verifiche.end(),
                                             [](const prg::TVerifica& w) { return w.Nome == "Taglio dei connettori"; });
            ASSERT_NE(taglio, r.Verifiche.end());
            EXPECT_NEAR(taglio->Rapporto(), 0.96366, 1e-5);
            // A thicker socket leaves its wings less room.
            auto w = v;
            auto spessa = u;
            spessa.SpessorePiastra = 10;
            AllineaSupportoUnioneLegno(spessa, w);
            EXPECT_DOUBLE_EQ(w.h1, 110);
        }
        if (c.Fax > 0) {
            // The report names the socket's wings, the support's sheet
            // passes the DXF check.
            const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_bicchiere_supporto";
            std::filesystem::create_directories(dir);
            const auto ru = ProgettaUnioneLegno(u);
            ASSERT_TRUE(ru.Verificato()) << ru.Messaggio;
            ASSERT_TRUE(prg::RelazioneUnioneLegno(dir / "r.rtf", u, ru, &v, &r, {}, "trave", {}, "ali del bicchiere"));
            std::ifstream in(dir / "r.rtf", std::ios::binary);
            const std::string t{std::istreambuf_iterator<char>(in), {}};
            for (const char* x : {"per ciascuna delle 2 ali del bicchiere", "LATO DEL SUPPORTO VERIFICATO"})
                EXPECT_NE(t.find(x), std::string::npos) << x;
            EXPECT_EQ(t.find("squadrette"), std::string::npos);
            EXPECT_EQ(t.find("non progettato"), std::string::npos);
            in.close();
            const auto fogli = prg::DisegnaUnioneLegno(dir / ("Tipo" + std::to_string(int(c.k)) + "_supporto"), v, r);
            ASSERT_EQ(fogli.size(), 1u);
            const auto esito = controllo_dxf::Controlla(fogli[0]);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        }
        s = {};
    }
    // A face the beam fills: no room for the wings beside the socket's
    // walls, said (a column 12 x 12 under a 12 cm beam).
    auto piccola = d.Tipo(tipoOriginale);
    piccola.B = piccola.H = 12;
    d.Tipi.push_back(piccola);
    tipoColonna = static_cast<int32_t>(d.Tipi.size() - 1);
    auto& a = d.Asta(colonna->Asta);
    auto& s = a.Noi == colonna->Nodo ? a.NiSoll : a.NfSoll;
    s = {};
    s.p.T12 = 1200, s.p.T13 = 1600;
    prg::TDatiUnioneLegno u, v;
    std::string err;
    ASSERT_TRUE(DatiUnioneLegno(d, *colonna, UNI_UdfLE_22, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    bool impossibile = false;
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, *colonna, u, v, err, &impossibile));
    EXPECT_TRUE(impossibile);
    EXPECT_EQ(err, "la faccia della colonna " + std::to_string(colonna->Supporto) +
                       " (120 mm) non lascia posto alle ali del bicchiere accanto alle sue pareti");
}

// Hardwood (lower k90, so a higher embedment across the grain) only for
// a hardwood class; a user's timber whose name starts with D is softwood.
TEST(UdfLegnoTipi, LatifogliaSoloPerLeClassiD)
{
    const struct {
        const char* nome;
        float fk;
        prg::TSpecieLegno specie;
    } casi[] = {{"D30", 300, prg::TSpecieLegno::Latifoglia},
                {"Douglas", 240, prg::TSpecieLegno::Conifera},
                {"GL24h", 240, prg::TSpecieLegno::Conifera}};
    for (const auto& c : casi) {
        TEdificio e;
        auto& l = e.m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
        l.Nome = c.nome;
        l.fk = c.fk;
        l.E = c.fk == 300 ? 110000 : 115000;
        const auto pos = PosizioniUnioniLegno(*e.d);
        const auto p = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
        ASSERT_NE(p, pos.end());
        prg::TDatiUnioneLegno u;
        std::string err;
        ASSERT_TRUE(DatiUnioneLegno(*e.d, *p, UNI_UdfLE_01, 0.8, 1.5, u, err)) << err;
        EXPECT_EQ(u.Specie1, c.specie) << c.nome;
    }
}

// The inserted plate of three rows pulled across them: its holes lie along
// the force, its net section that of one hole in 40 mm; read along the
// rows it was three holes in 196 mm. Block tearing along the force's line.
TEST(UdfLegnoTipi, PiastraTirataTraversoAlleFile)
{
    prg::TDatiUnioneLegno u;
    u.Connettore = prg::TConnettoreLegno::Spinotto;
    u.d = 12, u.fuk = 360;
    u.AcciaioLegno = true;
    u.Piastra = prg::TPiastraLegno::Interna;
    u.SpessorePiastra = 8, u.t1 = 55;
    u.PerRiga = 1, u.Righe = 3;
    u.Distanze = {0, 78, 84, 0, 48, 36};
    u.E1Piastra = u.E2Piastra = 20;
    u.F = 20000;
    u.Alfa1 = 90;
    const auto traverso = prg::VerificaUnioneLegno(u);
    ASSERT_TRUE(traverso.Progettato) << traverso.Messaggio;
    EXPECT_NEAR(traverso.NtRd, 66873.60, 0.01);
    EXPECT_NEAR(traverso.VeffRd, 347179.96, 0.01);
    EXPECT_FALSE(traverso.FendimentoCalcolato);
    u.Alfa1 = 0;
    const auto lungo = prg::VerificaUnioneLegno(u);
    ASSERT_TRUE(lungo.Progettato) << lungo.Messaggio;
    EXPECT_NEAR(lungo.NtRd, 388857.60, 0.01);
    // Between the two the lesser reading.
    u.Alfa1 = 45;
    u.Distanze.a4t = 60;
    const auto obliquo = prg::VerificaUnioneLegno(u);
    ASSERT_TRUE(obliquo.Progettato) << obliquo.Messaggio;
    EXPECT_NEAR(obliquo.NtRd, 66873.60, 0.01);
    // A loaded edge distance at or beyond the depth is no layout.
    u.Alfa1 = 90, u.Distanze.a4t = 48;
    u.h1 = 240, u.he1 = 240;
    EXPECT_EQ(prg::VerificaUnioneLegno(u).Errore, prg::ERR_DatiNonValidi);
}

} // namespace udf_legno_tipi

namespace udf_legno_tipi {

// A shoe on a timber main beam deeper than the shoe's back plate: its
// fixing bolted through the main beam and designed, the plate's top flush
// with the main beam's, the shoe verified whole, reported and drawn
// (riferimenti/fissaggio_scarpa_trave.py); on a main beam no deeper than
// the beam the plate does not fit and the fixing stays the engineer's.
TEST(UdfLegnoTipi, FissaggioDellaScarpaSullaTrave)
{
    TEdificio e;
    auto& d = *e.d;
    auto pos = PosizioniUnioniLegno(d);
    const auto pt = *std::find_if(pos.begin(), pos.end(), [](const auto& x) { return !x.SuColonna && !x.Base; });
    ASSERT_NE(std::find(pt.Tipi.begin(), pt.Tipi.end(), UNI_UdfLE_05), pt.Tipi.end());
    auto& a = d.Asta(pt.Asta);
    auto& s = a.Noi == pt.Nodo ? a.NiSoll : a.NfSoll;
    s = {};
    s.p.T13 = 1500, s.n.T13 = 800;
    s.p.N = 300, s.n.N = -200;
    prg::TDatiAppoggioLegno u;
    std::string err;
    // The main beam 120 x 240 as the beam: the 248 mm plate does not fit.
    ASSERT_TRUE(DatiAppoggioLegno(d, pt, UNI_UdfLE_05, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    EXPECT_FALSE(u.ConFissaggio);
    {
        auto w = u;
        EXPECT_NE(ProgettaAppoggioLegno(w).Mancante.find("fissaggio della scarpa al supporto"), std::string::npos);
    }
    TUdf_Dati_DimenTipo t = d.Tipo(d.Asta(pt.Supporto).Tip);
    t.Mater = 3, t.NumMat = 1, t.B = 16, t.H = 36;
    d.Tipi.push_back(t);
    d.Asta(pt.Supporto).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
    ASSERT_TRUE(DatiAppoggioLegno(d, pt, UNI_UdfLE_05, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    ASSERT_TRUE(u.ConFissaggio);
    EXPECT_TRUE(prg::FissaggioSuTrave(u.Fissaggio));
    EXPECT_DOUBLE_EQ(u.Fissaggio.t1, 160);
    EXPECT_DOUBLE_EQ(u.Fissaggio.h1, 360);
    EXPECT_DOUBLE_EQ(u.Fissaggio.Alfa1, 90);
    EXPECT_DOUBLE_EQ(u.Leva, 80);
    const auto r = ProgettaAppoggioLegno(u);
    ASSERT_TRUE(r.Verificato()) << r.Messaggio;
    EXPECT_TRUE(r.Mancante.empty());
    const auto& f = u.Fissaggio;
    EXPECT_EQ(f.Righe, 4);
    EXPECT_EQ(f.PerRiga, 1);
    EXPECT_DOUBLE_EQ(f.Distanze.a2, 64);
    EXPECT_DOUBLE_EQ(f.Distanze.a4c, 36);
    EXPECT_DOUBLE_EQ(f.Distanze.a4t, 132);
    EXPECT_DOUBLE_EQ(f.he1, 324);
    EXPECT_DOUBLE_EQ(prg::AlaFissaggio(u), 104);
    EXPECT_EQ(prg::QuoteBulloniFissaggio(u), (std::vector<double>{212, 148, 84, 20}));
    EXPECT_DOUBLE_EQ(r.MFissaggio, 600000);
    EXPECT_NEAR(r.BloccoFissaggio, 16.8611, 1e-4);
    EXPECT_NEAR(r.TiroMassimo, 1829.43, 0.01);
    EXPECT_NEAR(r.FassialeFissaggio, 8817.73, 0.01);
    EXPECT_NEAR(r.Fissaggio.FRd, 22835.25, 0.01);
    EXPECT_NEAR(r.Fissaggio.FTRdSquadretta, 12554.36, 0.01);
    EXPECT_DOUBLE_EQ(r.Fissaggio.baSquadretta, 232);
    ASSERT_TRUE(r.Fissaggio.FendimentoCalcolato);
    EXPECT_NEAR(r.Fissaggio.F90Rd, 68001.62, 0.01);
    const auto v = std::find_if(r.Verifiche.begin(), r.Verifiche.end(), [](const auto& x) {
        return x.Nome == "Fissaggio al supporto: Taglio e trazione dei bulloni";
    });
    ASSERT_NE(v, r.Verifiche.end());
    EXPECT_NEAR(v->Sollecitazione, 0.95106, 1e-5);
    const auto blocco = std::find_if(r.Verifiche.begin(), r.Verifiche.end(), [](const auto& x) {
        return x.Nome.find("zona compressa sotto la piastra") != std::string::npos;
    });
    ASSERT_NE(blocco, r.Verifiche.end());
    EXPECT_DOUBLE_EQ(blocco->Resistenza, 1);
    EXPECT_NEAR(blocco->Sollecitazione, 0.84306, 1e-5);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_scarpa_trave";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(prg::RelazioneAppoggioLegno(dir / "r.rtf", u, r));
    {
        std::ifstream in(dir / "r.rtf", std::ios::binary);
        const std::string txt{std::istreambuf_iterator<char>(in), {}};
        for (const char* x : {"larghe 104 mm, a filo della testa della trave portante (file a 36 mm dal bordo "
                              "superiore, a4,t = 132 mm)",
                              "UNIONE VERIFICATA"})
            EXPECT_NE(txt.find(x), std::string::npos) << x;
        EXPECT_EQ(txt.find("IN PARTE"), std::string::npos);
    }
    const auto fogli = prg::DisegnaAppoggioLegno(dir / "scarpa", u, r);
    ASSERT_FALSE(fogli.empty());
    for (const auto& fg : fogli) {
        const auto esito = controllo_dxf::Controlla(fg);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

// A shoe on a timber column wide enough for the back plate's wings beside
// the flaps: its fixing bolted through the column and designed, the shoe
// verified whole (riferimenti/fissaggio_scarpa.py); on a column as wide as
// the beam no wing fits and the fixing stays the engineer's.
TEST(UdfLegnoTipi, FissaggioDellaScarpa)
{
    TEdificio e;
    auto& d = *e.d;
    auto pos = PosizioniUnioniLegno(d);
    const auto pc = *std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    TUdf_Dati_DimenTipo t = d.Tipo(d.Asta(pc.Asta).Tip);
    t.Mater = 3, t.NumMat = 1, t.B = t.H = 36;
    d.Tipi.push_back(t);
    d.Asta(pc.Supporto).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
    auto& a = d.Asta(pc.Asta);
    auto& s = a.Noi == pc.Nodo ? a.NiSoll : a.NfSoll;
    s = {};
    s.p.T13 = 1500, s.n.T13 = 800;
    s.p.N = 300, s.n.N = -200;
    prg::TDatiAppoggioLegno u;
    std::string err;
    ASSERT_TRUE(DatiAppoggioLegno(d, pc, UNI_UdfLE_04, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    ASSERT_TRUE(u.ConFissaggio);
    EXPECT_DOUBLE_EQ(u.Fissaggio.h1, 112);
    EXPECT_DOUBLE_EQ(u.Fissaggio.t1, 360);
    EXPECT_DOUBLE_EQ(u.Leva, 80);
    const auto r = ProgettaAppoggioLegno(u);
    ASSERT_TRUE(r.Verificato()) << r.Messaggio;
    EXPECT_FALSE(r.VerificatoInParte());
    EXPECT_TRUE(r.Mancante.empty());
    EXPECT_EQ(u.Fissaggio.PerRiga, 4);
    EXPECT_EQ(u.Fissaggio.Righe, 1);
    EXPECT_DOUBLE_EQ(u.Fissaggio.Distanze.a4t, 56);
    EXPECT_DOUBLE_EQ(r.MFissaggio, 600000);
    EXPECT_NEAR(r.BloccoFissaggio, 15.1585, 1e-4);
    EXPECT_NEAR(r.TiroMassimo, 1537.13, 0.01);
    EXPECT_NEAR(r.FassialeFissaggio, 7648.54, 0.01);
    EXPECT_NEAR(r.Fissaggio.FRd, 19364.32, 0.01);
    EXPECT_NEAR(4 * r.Fissaggio.FaxRd, 14162.30, 0.01);
    EXPECT_DOUBLE_EQ(r.Fissaggio.baSquadretta, 220);
    EXPECT_NEAR(r.Fissaggio.FTRdSquadretta, 14162.30, 0.01);
    const auto v = std::find_if(r.Verifiche.begin(), r.Verifiche.end(), [](const auto& x) {
        return x.Nome == "Fissaggio al supporto: Taglio e trazione dei bulloni";
    });
    ASSERT_NE(v, r.Verifiche.end());
    EXPECT_NEAR(v->Sollecitazione, 0.92737, 1e-5);
    const auto blocco = std::find_if(r.Verifiche.begin(), r.Verifiche.end(), [](const auto& x) {
        return x.Nome.find("zona compressa sotto la piastra") != std::string::npos;
    });
    ASSERT_NE(blocco, r.Verifiche.end());
    // The block's depth against the lowest bolt's height, as a ratio.
    EXPECT_DOUBLE_EQ(blocco->Resistenza, 1);
    EXPECT_NEAR(blocco->Sollecitazione, 0.31580, 1e-5);
    const auto file = std::filesystem::temp_directory_path() / "h139s_fissaggio.rtf";
    ASSERT_TRUE(prg::RelazioneAppoggioLegno(file, u, r));
    {
        std::ifstream in(file, std::ios::binary);
        const std::string txt{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(txt.find("Fissaggio al supporto: piastra d'attacco con due ali"), std::string::npos);
        EXPECT_NE(txt.find("UNIONE VERIFICATA"), std::string::npos);
        EXPECT_EQ(txt.find("IN PARTE"), std::string::npos);
    }
    std::filesystem::remove(file);
    // A column 24 x 24: (240 - 120) / 2 - 8 = 52 mm, less than two edge
    // distances of 36.
    t.B = t.H = 24;
    d.Tipi.push_back(t);
    d.Asta(pc.Supporto).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
    ASSERT_TRUE(DatiAppoggioLegno(d, pc, UNI_UdfLE_04, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    EXPECT_FALSE(u.ConFissaggio);
    EXPECT_TRUE(ProgettaAppoggioLegno(u).VerificatoInParte());
}

// The shoes and purlin bearings, one of each kind on the example's GL24h
// 12 x 24 beams (figures of riferimenti/scarpe_appoggi_legno.py): the
// member's bearing across the grain on the seat, the support under a
// bearing, the shoe's seat and flaps, the flaps' bolts for the axial force;
// the fixing to a timber support left and said, never verified whole; on
// concrete the shoe's back plate and the bearing's seat plate designed.
TEST(UdfLegnoTipi, ScarpeEAppoggi)
{
    TEdificio e;
    auto& d = *e.d;
    e.m.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    auto pos = PosizioniUnioniLegno(d);
    const auto pc = *std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    const auto pt = *std::find_if(pos.begin(), pos.end(), [](const auto& x) { return !x.SuColonna; });
    const auto tipo = [&](uint8_t mater, float B, float H) {
        TUdf_Dati_DimenTipo t = d.Tipo(d.Asta(pc.Asta).Tip);
        t.Mater = mater, t.NumMat = 1, t.B = B, t.H = H;
        d.Tipi.push_back(t);
        return static_cast<int16_t>(d.Tipi.size() - 1);
    };
    const int16_t legnoColonna = tipo(3, 24, 24), clsColonna = tipo(0, 16, 16), clsTrave = tipo(0, 15, 40);
    const int16_t legnoTrave = d.Asta(pt.Supporto).Tip;
    // 1500 daN on the seat, 300 daN of axial force, at both beam ends.
    for (const auto& p : {pc, pt}) {
        auto& a = d.Asta(p.Asta);
        auto& s = a.Noi == p.Nodo ? a.NiSoll : a.NfSoll;
        s.p.T12 = s.n.T12 = 0;
        s.p.T13 = 1500, s.n.T13 = 800;
        s.p.N = 300, s.n.N = -200;
    }
    const struct {
        TEnumUnioni k;
        int16_t supporto;
        double l, Fc90Rd, seat, flap, FSupportoRd;
    } casi[] = {
        {UNI_UdfLE_04, legnoColonna, 140, 49241.38, 0.38352, 0.019886, 0},
        {UNI_UdfLE_05, legnoTrave, 110, 40551.72, 0.48812, 0.016158, 0},
        {UNI_UdfLE_06, legnoColonna, 140, 49241.38, 0, 0, 222455.17},
        {UNI_UdfLE_07, legnoTrave, 110, 40551.72, 0, 0, 27310.34},
        {UNI_UdfLE_09, clsColonna, 130, 46344.83, 0.41302, 0.018643, 0},
        {UNI_UdfLE_10, clsTrave, 120, 43448.28, 0.44744, 0.0174006, 0},
        {UNI_UdfLE_11, clsColonna, 130, 46344.83, 0, 0, 221000.00},
        {UNI_UdfLE_12, clsTrave, 120, 43448.28, 0, 0, 204000.00},
    };
    for (const auto& c : casi) {
        const bool suColonna = c.k == UNI_UdfLE_04 || c.k == UNI_UdfLE_06 || c.k == UNI_UdfLE_09 || c.k == UNI_UdfLE_11;
        const auto& p = suColonna ? pc : pt;
        d.Asta(p.Supporto).Tip = c.supporto;
        prg::TDatiAppoggioLegno u;
        std::string err;
        ASSERT_TRUE(DatiAppoggioLegno(d, p, c.k, 0.8, prg::GammaMUnioniNtc, u, err)) << int(c.k) << " " << err;
        EXPECT_DOUBLE_EQ(u.fc90k, 2.5);
        EXPECT_DOUBLE_EQ(u.GammaMLegno, 1.45);
        EXPECT_DOUBLE_EQ(u.l, c.l) << int(c.k);
        EXPECT_DOUBLE_EQ(u.V, 15000);
        EXPECT_DOUBLE_EQ(u.N, 3000);
        EXPECT_DOUBLE_EQ(u.Vsu, 0);
        const auto r = ProgettaAppoggioLegno(u);
        // A purlin's bearing on concrete with bolts under a force: its seat
        // plate anchored beside the flaps (riferimenti/piastra_base_legno.py):
        // 216 mm wide, no room on the 160 mm column's head, the joint
        // refused; on the main beam 150 x 400 it holds.
        // A shoe on concrete: its back plate anchored to the face
        // (riferimenti/scarpa_piastra_cls.py), 216 wide, no room on the
        // 160 mm column either.
        EXPECT_EQ(u.ConPiastraCls, c.k >= UNI_UdfLE_09 && c.k <= UNI_UdfLE_12) << int(c.k);
        if (c.k == UNI_UdfLE_11) {
            EXPECT_FALSE(r.Progettato);
            EXPECT_EQ(r.Messaggio, "piastra d'appoggio: la piastra d'appoggio 216 x 130 mm con i tirafondi M12 classe 8.8 "
                                   "non sta sulla colonna in calcestruzzo " + std::to_string(pc.Supporto) +
                                       " (160 x 160 mm)");
            continue;
        }
        if (c.k == UNI_UdfLE_09) {
            EXPECT_FALSE(r.Progettato);
            EXPECT_FALSE(r.Verificato());
            EXPECT_DOUBLE_EQ(u.PiastraCls.Bs, 160);
            EXPECT_EQ(r.Messaggio, "piastra d'attacco: la piastra d'attacco 216 x 248 mm con i tirafondi M12 classe 8.8 "
                                   "non sta sulla colonna in calcestruzzo " + std::to_string(pc.Supporto) +
                                       " (160 x " + prg::CifreIntere(u.PiastraCls.Ls) + " mm di faccia)");
            continue;
        }
        ASSERT_TRUE(r.Progettato) << int(c.k) << " " << r.Messaggio;
        EXPECT_DOUBLE_EQ(r.kc90, 1.75);
        EXPECT_NEAR(r.fc90d, 1.3793103448, 1e-9);
        EXPECT_DOUBLE_EQ(r.lef, c.l + 30) << int(c.k);
        EXPECT_NEAR(r.Fc90Rd, c.Fc90Rd, 0.01) << int(c.k);
        if (c.seat > 0) {
            EXPECT_NEAR(r.MFondoEd / r.MFondoRd, c.seat, 5e-6) << int(c.k);
            EXPECT_NEAR(r.MAlaEd / r.MAlaRd, c.flap, 5e-7) << int(c.k);
            EXPECT_NEAR(r.VAlaRd, 290324.71, 0.01);
        } else
            EXPECT_NEAR(r.FSupportoRd, c.FSupportoRd, 0.01) << int(c.k);
        // The flaps' bolts: two rows of one M12 under the 3 kN along the
        // grain.
        ASSERT_TRUE(u.ConBulloni);
        EXPECT_EQ(u.Bulloni.Righe * u.Bulloni.PerRiga, 2);
        EXPECT_NEAR(r.Bulloni.Connettore.FvRk, 13240.15, 0.01);
        EXPECT_NEAR(r.Bulloni.FRd, 28245.64, 0.01);
        // Every check holds; the fixing to the support is the engineer's
        // but for the bearing whose seat plate is anchored.
        EXPECT_TRUE(r.Verificato()) << int(c.k) << " " << r.Messaggio;
        if (c.k == UNI_UdfLE_12) {
            EXPECT_FALSE(r.VerificatoInParte());
            ASSERT_TRUE(r.PiastraCls.Verificato());
            EXPECT_EQ(r.PiastraCls.Diametro, 12);
            EXPECT_DOUBLE_EQ(r.PiastraCls.B, 216);
            EXPECT_DOUBLE_EQ(r.PiastraCls.L, 120);
            EXPECT_DOUBLE_EQ(r.DatiPiastraCls.Ls, 150);
            EXPECT_DOUBLE_EQ(r.DatiPiastraCls.hSupporto, 400);
            EXPECT_DOUBLE_EQ(r.DatiPiastraCls.Bs, 10000);
            // The near edge in shear, 35 mm off (the main beam's ends lie
            // beyond max(10 hef, 60 d)).
            const auto bordo = std::find_if(r.PiastraCls.Verifiche.begin(), r.PiastraCls.Verifiche.end(),
                                            [](const auto& v) { return v.Nome == "Calcestruzzo: rottura del bordo a taglio"; });
            ASSERT_NE(bordo, r.PiastraCls.Verifiche.end());
            EXPECT_NEAR(bordo->Rapporto(), 0.517040, 5e-7);
            const auto f = std::filesystem::temp_directory_path() / "h139_appoggio_cls.rtf";
            ASSERT_TRUE(prg::RelazioneAppoggioLegno(f, u, r));
            std::ifstream in(f);
            const std::string testo{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(testo.find("4 tirafondi M12 classe 8.8 a testa (dado) accanto alle ali"), std::string::npos);
            EXPECT_NE(testo.find("Piastra d'appoggio: Calcestruzzo: rottura del bordo a taglio"), std::string::npos);
            EXPECT_NE(testo.find("UNIONE VERIFICATA"), std::string::npos);
            EXPECT_EQ(testo.find("VERIFICATA IN PARTE"), std::string::npos);
            std::filesystem::remove(f);
            const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_piastra_appoggio";
            std::filesystem::create_directories(dir);
            const auto fogli = prg::DisegnaPiastraBaseLegno(dir / "Appoggio", r.DatiPiastraCls, r.PiastraCls);
            ASSERT_EQ(fogli.size(), 1u);
            const auto esito = controllo_dxf::Controlla(fogli[0]);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        } else if (c.k == UNI_UdfLE_10) {
            // On the main beam 150 x 400 the back plate holds with M16.
            EXPECT_FALSE(r.VerificatoInParte());
            EXPECT_TRUE(r.Mancante.empty());
            ASSERT_TRUE(r.PiastraCls.Verificato());
            EXPECT_EQ(r.PiastraCls.Diametro, 16);
            EXPECT_DOUBLE_EQ(r.PiastraCls.B, 256);
            EXPECT_DOUBLE_EQ(r.PiastraCls.L, 248);
            EXPECT_DOUBLE_EQ(r.DatiPiastraCls.Leva, 70);
            EXPECT_DOUBLE_EQ(r.DatiPiastraCls.Ls, 400);
            EXPECT_DOUBLE_EQ(r.DatiPiastraCls.hSupporto, 150);
            EXPECT_DOUBLE_EQ(r.DatiPiastraCls.Bs, 10000);
            EXPECT_NEAR(r.PiastraCls.FtFila, 6817.11, 5e-3);
            const auto f = std::filesystem::temp_directory_path() / "h139_scarpa_cls.rtf";
            ASSERT_TRUE(prg::RelazioneAppoggioLegno(f, u, r));
            std::ifstream in(f);
            const std::string testo{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(testo.find("4 tirafondi M16 classe 8.8 a testa (dado) accanto alle ali in due file"),
                      std::string::npos);
            EXPECT_NE(testo.find("Piastra d'attacco: Calcestruzzo: rottura del bordo a taglio"), std::string::npos);
            EXPECT_NE(testo.find("UNIONE VERIFICATA"), std::string::npos);
            EXPECT_EQ(testo.find("VERIFICATA IN PARTE"), std::string::npos);
            EXPECT_EQ(testo.find("da verificare a parte"), std::string::npos);
            std::filesystem::remove(f);
        } else {
            EXPECT_TRUE(r.VerificatoInParte()) << int(c.k);
            EXPECT_NE(r.Mancante.find("da verificare a parte"), std::string::npos);
        }
    }
    // The report says the joint verified in part only.
    const auto file = std::filesystem::temp_directory_path() / "h139_scarpa.rtf";
    {
        d.Asta(pc.Supporto).Tip = legnoColonna;
        prg::TDatiAppoggioLegno u;
        std::string err;
        ASSERT_TRUE(DatiAppoggioLegno(d, pc, UNI_UdfLE_04, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        ASSERT_TRUE(prg::RelazioneAppoggioLegno(file, u, ProgettaAppoggioLegno(u)));
        std::ifstream f(file);
        const std::string testo{std::istreambuf_iterator<char>(f), {}};
        EXPECT_NE(testo.find("UNIONE VERIFICATA IN PARTE"), std::string::npos);
        EXPECT_NE(testo.find("Flessione del fondo della scarpa"), std::string::npos);
        std::filesystem::remove(file);
    }
    // The main beam under a purlin of 30 kN: its bearing across the grain
    // fails (1.09848), the joint is not verified.
    {
        d.Asta(pt.Supporto).Tip = legnoTrave;
        prg::TDatiAppoggioLegno u;
        std::string err;
        ASSERT_TRUE(DatiAppoggioLegno(d, pt, UNI_UdfLE_07, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        u.V = 30000;
        const auto r = ProgettaAppoggioLegno(u);
        EXPECT_FALSE(r.Verificato());
        EXPECT_FALSE(r.VerificatoInParte());
        ASSERT_NE(r.Governante(), nullptr);
        EXPECT_EQ(r.Governante()->Nome, "Compressione ortogonale alla fibratura del supporto");
        EXPECT_NEAR(r.Governante()->Rapporto(), 1.09848, 5e-6);
    }
    // A shear that changes sense lifts the member: the bolts take it with
    // the axial force, at its angle to the grain.
    {
        auto& a = d.Asta(pc.Asta);
        auto& s = a.Noi == pc.Nodo ? a.NiSoll : a.NfSoll;
        s.n.T13 = -600;
        prg::TDatiAppoggioLegno u;
        std::string err;
        ASSERT_TRUE(DatiAppoggioLegno(d, pc, UNI_UdfLE_04, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        EXPECT_DOUBLE_EQ(u.Vsu, 15000);
        EXPECT_NEAR(u.Bulloni.F, std::hypot(3000.0, 15000.0), 1e-6);
        EXPECT_NEAR(u.Bulloni.Alfa1, std::atan2(15000.0, 3000.0) * 180 / 3.14159265358979323846, 1e-9);
        const auto r = ProgettaAppoggioLegno(u);
        EXPECT_TRUE(r.Verificato()) << r.Messaggio;
        EXPECT_TRUE(r.Bulloni.FendimentoCalcolato);
        EXPECT_GE(r.Bulloni.FRd, u.Bulloni.F);
        s.n.T13 = 800;
    }
    // Refused, each with its reason: a kind not at its place, a support of
    // the other material, a support with no room for the seat.
    const struct {
        TEnumUnioni k;
        bool colonna;
        int16_t supporto;
        std::string errore;
    } rifiuti[] = {
        {UNI_UdfLE_04, false, legnoTrave,
         "Unione \"Trave Colonna Scarpa\" non prevista in questa posizione: l'elemento appoggiato non è portato da "
         "una colonna"},
        {UNI_UdfLE_09, true, legnoColonna, "non è in calcestruzzo"},
        {UNI_UdfLE_06, true, clsColonna, "non è in legno"},
        {UNI_UdfLE_11, true, tipo(0, 3, 3), "non lascia posto all'appoggio"},
    };
    for (const auto& c : rifiuti) {
        const auto& p = c.colonna ? pc : pt;
        d.Asta(p.Supporto).Tip = c.supporto;
        prg::TDatiAppoggioLegno u;
        std::string err;
        EXPECT_FALSE(DatiAppoggioLegno(d, p, c.k, 0.8, prg::GammaMUnioniNtc, u, err)) << int(c.k);
        EXPECT_NE(err.find(c.errore), std::string::npos) << err;
    }
}

} // namespace udf_legno_tipi

namespace udf_legno_tipi {

// kc,90 and lef by the clause's cases (riferimenti/scarpe_appoggi_legno.py).
TEST(UdfLegnoTipi, CompressioneOrtogonaleCasi)
{
    using S = prg::TSpecieLegno;
    const struct {
        bool lam;
        S specie;
        double l, l1, h, kc90;
    } kc[] = {
        {true, S::Conifera, 140, 4000, 240, 1.75}, {false, S::Conifera, 140, 4000, 240, 1.5},
        {true, S::Conifera, 420, 4000, 240, 1.0},  {true, S::Conifera, 140, 470, 240, 1.0},
        {true, S::Latifoglia, 140, 4000, 240, 1.0},
    };
    for (const auto& c : kc)
        EXPECT_DOUBLE_EQ(prg::Kc90(c.lam, c.specie, c.l, c.l1, c.h), c.kc90) << c.l << " " << c.l1;
    const struct {
        double l, a1, a2, l1, lef;
    } lf[] = {{140, 0, 4000, 4000, 170}, {140, 1e9, 1e9, 4000, 200}, {140, 12, 1e9, 4000, 182},
              {20, 1e9, 1e9, 4000, 60},  {140, 1e9, 1e9, 40, 180}};
    for (const auto& c : lf)
        EXPECT_DOUBLE_EQ(prg::LunghezzaEfficace90(c.l, c.a1, c.a2, c.l1), c.lef) << c.l << " " << c.a1;
}

// The timber building with a concrete plinth under the column of line 1.
struct TEdificioSuPlinto {
    nubrel::TInputMovra m;
    std::unique_ptr<TUdf_Dati> d;
    int plinto = 0;
    TEdificioSuPlinto()
    {
        EdificioInLegno(m);
        vantor2::TTipologiaPlinti t;
        t.Nome = "Plinto 150x150";
        t.NumMatCls = 1;
        t.NumMatAcc = 1;
        t.B = 150;
        t.L = 150;
        t.H = 60;
        nubrel::TPlinto pl;
        pl.Tipo = plinto = m.EditorTipologiePlinti.Aggiungi(t);
        m.ImpostaPlinto(1, 0, pl);
        d = std::make_unique<TUdf_Dati>(std::filesystem::path{}, "prova", &m, nullptr, nullptr);
        d->ImportaSezioni();
        d->LeggeArchivio(true);
    }
};

// A timber column's foot on a concrete plinth, or on a concrete column
// below, is offered the base plate: a plate slotted into the column and
// welded to the plate under it, the column's side designed as a beam's
// slotted plate (its shear either way: both edges at the loaded edge's
// distance), the base plate and its anchors left to the engineer and
// said; a column the model fixes at its foot refused (figures of
// riferimenti/eccentricita_unioni_legno.py).
TEST(UdfLegnoTipi, PiastraDiBase)
{
    TEdificioSuPlinto e;
    auto& d = *e.d;
    auto pos = PosizioniUnioniLegno(d);
    // On the plinth of line 1, a corner (no foundation beam runs on under
    // it): the base plate and the socket on it.
    ASSERT_EQ(pos.size(), 3u * 12u * 2u + 4u + 5u + 1u);
    const auto b = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.Base && x.Plinto > 0; });
    ASSERT_NE(b, pos.end());
    EXPECT_EQ(std::count_if(pos.begin(), pos.end(), [](const auto& x) { return x.Plinto > 0; }), 1);
    auto p = *b;
    const auto& n = d.Nodo(p.Nodo);
    EXPECT_EQ(n.Piano, 0);
    EXPECT_EQ(n.Num_Filo, 1);
    EXPECT_EQ(p.Tipi, (std::vector<TEnumUnioni>{UNI_UdfLE_08, UNI_UdfLE_15}));
    EXPECT_EQ(p.Plinto, e.plinto);
    EXPECT_EQ(p.Supporto, 0);
    EXPECT_FALSE(p.SuColonna);
    auto& c = d.Asta(p.Asta);
    EXPECT_FALSE(c.ElemTrave);
    EXPECT_GT(d.Nodo(c.Noi == p.Nodo ? c.Nof : c.Noi).z, n.z);
    EXPECT_EQ(p.Identificativo, "Nodo P=0 F=1 A=" + std::to_string(p.Asta));

    // 20 kN of shear at the foot across the column's grain, no moment.
    auto& s = c.Noi == p.Nodo ? c.NiSoll : c.NfSoll;
    s = {};
    s.p.T13 = 2000;
    s.n.T13 = -2000;
    prg::TDatiUnioneLegno u;
    std::string err;
    EXPECT_FALSE(DatiUnioneLegno(d, p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err));
    ASSERT_TRUE(DatiUnioneLegno(d, p, UNI_UdfLE_08, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    EXPECT_EQ(u.Connettore, prg::TConnettoreLegno::Spinotto);
    EXPECT_EQ(u.Piastra, prg::TPiastraLegno::Interna);
    EXPECT_DOUBLE_EQ(u.t1, 55);
    EXPECT_DOUBLE_EQ(u.h1, 240);
    EXPECT_DOUBLE_EQ(u.F, 20000);
    EXPECT_DOUBLE_EQ(u.Alfa1, 90);
    EXPECT_DOUBLE_EQ(u.DistanzaForza, GiocoUnioneLegno);
    const auto r = ProgettaUnioneLegno(u);
    ASSERT_TRUE(r.Verificato()) << r.Messaggio;
    EXPECT_EQ(u.PerRiga, 2);
    EXPECT_EQ(u.Righe, 5);
    EXPECT_DOUBLE_EQ(u.Distanze.a2, 36);
    EXPECT_DOUBLE_EQ(u.Distanze.a4t, 48);
    EXPECT_DOUBLE_EQ(u.Distanze.a4c, 48);
    EXPECT_DOUBLE_EQ(u.he1, 192);
    EXPECT_NEAR(r.FRd, 70993.33, 0.01);
    EXPECT_NEAR(r.F90Rd, 25448.08, 0.01);
    EXPECT_NEAR(r.NtRd, 123840.00, 0.01);
    ASSERT_TRUE(r.MomentoCalcolato);
    EXPECT_NEAR(r.Leva, 112, 1e-9);
    EXPECT_NEAR(r.Momento, 2.24e6, 1e-3);
    EXPECT_NEAR(r.FiEd, 6483.30, 0.01);
    EXPECT_NEAR(r.FiRd, 6858.39, 0.01);
    prg::TDatiUnioneLegno sup;
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, p, u, sup, err));
    EXPECT_EQ(err, "Lato del supporto non progettato: la piastra di base, il suo fissaggio al plinto (ancoranti) e "
                   "le verifiche locali del calcestruzzo sono da eseguire a parte");
    // The base plate on the plinth 150 x 150 x 60 cm: its plan, depth,
    // concrete and the forces at the foot (tension positive), the slotted
    // plate's depth and the group's lever from the column's side.
    {
        auto x = s;
        s.p.N = 1000, s.n.N = -5000;
        prg::TDatiPiastraBaseLegno f;
        ASSERT_TRUE(DatiPiastraBaseLegno(d, p, u, f, err)) << err;
        std::swap(s, x);
        EXPECT_FALSE(f.Bicchiere);
        EXPECT_EQ(f.ColonnaSotto, 0);
        EXPECT_DOUBLE_EQ(f.b, 120);
        EXPECT_DOUBLE_EQ(f.h, 240);
        EXPECT_DOUBLE_EQ(f.Bs, 1500);
        EXPECT_DOUBLE_EQ(f.Ls, 1500);
        EXPECT_DOUBLE_EQ(f.hSupporto, 600);
        EXPECT_DOUBLE_EQ(f.fck, e.m.EditorMateriali.Cls(1).fck / 10.0);
        // In an assessment, on an existing concrete from tests (fcm 150
        // daN/cm² at FC 1.35), the tests' mean over FC, as the steel joints'
        // plates read it (riferimenti/piastra_base_cls_esistente.py).
        {
            auto& m = e.m;
            const auto prima = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento;
            m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) {
                g.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
            });
            m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& em) {
                em.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, 1.35f, 150});
            });
            std::swap(s, x);
            prg::TDatiPiastraBaseLegno g;
            ASSERT_TRUE(DatiPiastraBaseLegno(d, p, u, g, err)) << err;
            std::swap(s, x);
            EXPECT_NEAR(g.fck, 11.1111, 5e-5);
            m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& em) {
                em.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {false, 1.35f, 150});
            });
            m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& g2) { g2.Codici.TipoIntervento = prima; });
        }
        EXPECT_DOUBLE_EQ(f.Nc, 50000);
        EXPECT_DOUBLE_EQ(f.Nt, 10000);
        EXPECT_DOUBLE_EQ(f.V, 20000);
        prg::AllineaPiastraBaseLegno(u, f);
        EXPECT_DOUBLE_EQ(f.LAnima, 184);
        EXPECT_DOUBLE_EQ(f.tAnima, 8);
        // The column's force typed twice as large: the fixing's with it.
        auto w = u;
        w.F *= 2;
        prg::AllineaPiastraBaseLegno(w, f);
        EXPECT_DOUBLE_EQ(f.Nt, 20000);
        EXPECT_DOUBLE_EQ(f.V, 40000);
        prg::AllineaPiastraBaseLegno(u, f);
        EXPECT_DOUBLE_EQ(f.Nc, 50000);
        const auto b = prg::ProgettaPiastraBaseLegno(f);
        EXPECT_TRUE(b.Verificato()) << b.Messaggio;
        // The report: the column's side, then the base plate as the
        // support's.
        std::filesystem::create_directories(MOVRA_TEST_TMP);
        const auto rtf = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_piastra_base_cls.rtf";
        ASSERT_TRUE(prg::RelazioneUnioneLegno(rtf, u, r, nullptr, nullptr, {}, "colonna", {}, "squadrette", &f, &b));
        std::ifstream in(rtf, std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Lato del supporto: piastra di base e tirafondi nel plinto"), std::string::npos);
        EXPECT_NE(t.find("Tirafondo a trazione e taglio"), std::string::npos);
        EXPECT_NE(t.find("LATO DEL SUPPORTO VERIFICATO"), std::string::npos);
        EXPECT_NE(t.find("UNIONE VERIFICATA"), std::string::npos);
        EXPECT_EQ(t.find("DA PROGETTARE A PARTE"), std::string::npos);
    }
    // The plate lies along the column's 240 mm side: its shear there is
    // in the plate's plane. The shear along the 120 mm side pushes the
    // plate across it (riferimenti/piastra_fuori_piano_piede.py): that
    // layout holds 4 kN so, not the 20 kN in its plane turned across.
    {
        auto x = s;
        x.p.T12 = 400;
        prg::TDatiUnioneLegno w;
        ASSERT_TRUE(DatiUnioneLegno(d, p, UNI_UdfLE_08, 0.8, prg::GammaMUnioniNtc, w, err)) << err;
        EXPECT_DOUBLE_EQ(w.FTrasversalePiastra, 0);
        std::swap(s, x);
        ASSERT_TRUE(DatiUnioneLegno(d, p, UNI_UdfLE_08, 0.8, prg::GammaMUnioniNtc, w, err)) << err;
        std::swap(s, x);
        EXPECT_DOUBLE_EQ(w.FTrasversalePiastra, 4000);
        EXPECT_DOUBLE_EQ(w.LiberoPiastra, GiocoUnioneLegno);
        EXPECT_DOUBLE_EQ(u.E2Piastra, 20);
        EXPECT_DOUBLE_EQ(u.Distanze.a3t, 84);
        const struct {
            double Fp, Mz, rapporto;
            bool regge;
        } casi[] = {{4000, 72608.70, 0.09417, true}, {20000, 1015217.39, 1.31667, false}};
        for (const auto& c : casi) {
            auto v = u;
            v.FTrasversalePiastra = c.Fp;
            const auto q = prg::VerificaUnioneLegno(v);
            ASSERT_TRUE(q.FuoriPianoCalcolato);
            EXPECT_NEAR(q.AltezzaPiastraFaccia, 184, 1e-9);
            EXPECT_NEAR(q.Fc90RdPiastra, 20608, 1e-6);
            EXPECT_NEAR(q.MFuoriPiano, c.Mz, 0.01);
            EXPECT_NEAR(q.MzPiastraRd, 771047.62, 0.01);
            EXPECT_NEAR(q.RapportoFuoriPiano, c.rapporto, 5e-6);
            EXPECT_EQ(q.Verificato(), c.regge) << c.Fp;
            // The report's line with its figures.
            const auto f = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_fuori_piano.rtf";
            ASSERT_TRUE(prg::RelazioneUnioneLegno(f, v, q, nullptr, nullptr, err, "colonna"));
            std::ifstream in(f, std::ios::binary);
            const std::string t{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(t.find("Piastra fuori dal suo piano alla faccia del supporto"), std::string::npos);
            EXPECT_NE(t.find("Flessione della piastra fuori dal suo piano"), std::string::npos);
        }
    }

    // The report names the column's side; the outline passes the DXF check.
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_piastra_base";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(prg::RelazioneUnioneLegno(dir / "r.rtf", u, r, nullptr, nullptr, err, "colonna"));
    {
        std::ifstream in(dir / "r.rtf", std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Lato della colonna"), std::string::npos);
        EXPECT_NE(t.find("LATO DELLA COLONNA VERIFICATO"), std::string::npos);
        EXPECT_NE(t.find("il suo fissaggio al plinto (ancoranti)"), std::string::npos);
    }
    const auto fogli = prg::DisegnaUnioneLegno(dir / "PiastraDiBase", u, r, "piastra di base");
    ASSERT_EQ(fogli.size(), 1u);
    {
        std::ifstream in(fogli[0], std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Unione in legno: piastra di base\n"), std::string::npos);
    }
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }

    // The axial force (either sign) with the shear: one resultant at its
    // angle to the grain.
    s.p.T13 = 1000, s.n.T13 = -1000;
    s.n.N = -3000;
    ASSERT_TRUE(DatiUnioneLegno(d, p, UNI_UdfLE_08, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    EXPECT_NEAR(u.F, 31622.78, 0.01);
    EXPECT_NEAR(u.Alfa1, 18.4349, 1e-4);

    // Fixed at its foot in the model: the slotted plate is a hinge.
    s.p.M13 = 500;
    EXPECT_FALSE(DatiUnioneLegno(d, p, UNI_UdfLE_08, 0.8, prg::GammaMUnioniNtc, u, err));
    EXPECT_EQ(err, "Unione \"Piastra di base\" non applicabile: la colonna " + std::to_string(p.Asta) +
                       " è incastrata al piede nel modello (momento 0.05 kNm); l'unione al piede della colonna è "
                       "una cerniera: vincolare la colonna al piede con una cerniera e ricalcolare");
    s.p.M13 = 0.5f;
    EXPECT_TRUE(DatiUnioneLegno(d, p, UNI_UdfLE_08, 0.8, prg::GammaMUnioniNtc, u, err)) << err;

    // A plinth whose concrete is not known: no place; asked anyway, the
    // room's message.
    d.TipiPlinti[static_cast<size_t>(e.plinto)].NumMatCls = 0;
    pos = PosizioniUnioniLegno(d);
    EXPECT_EQ(std::count_if(pos.begin(), pos.end(), [](const auto& x) { return x.Plinto > 0; }), 0);
    EXPECT_FALSE(DatiUnioneLegno(d, p, UNI_UdfLE_08, 0.8, prg::GammaMUnioniNtc, u, err));
    EXPECT_EQ(err, "Unione non Applicabile - Spazio necessario per la piastra non disponibile");

    // A timber column on a concrete column below: the base plate on it; on
    // a timber one, no base plate (the plinth's no longer known).
    const auto sopra = std::find_if(pos.begin(), pos.end(), [&](const auto& x) { return x.SuColonna; });
    ASSERT_NE(sopra, pos.end());
    const int32_t sotto = sopra->Supporto;
    // `pos` is read again below: keep the node, not the iterator into it.
    const int32_t nodoSopra = sopra->Nodo;
    int32_t alta = 0;
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        if (!a.ElemTrave && (a.Noi == nodoSopra || a.Nof == nodoSopra) && i != sotto)
            alta = i;
    }
    ASSERT_GT(alta, 0);
    auto cls = d.Tipo(d.Asta(sotto).Tip);
    cls.Mater = 0;
    d.Tipi.push_back(cls);
    d.Asta(sotto).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
    pos = PosizioniUnioniLegno(d);
    const auto q = std::find_if(pos.begin(), pos.end(), [&](const auto& x) { return x.Base && x.Nodo == nodoSopra; });
    ASSERT_NE(q, pos.end());
    EXPECT_EQ(q->Asta, alta);
    EXPECT_EQ(q->Supporto, sotto);
    EXPECT_EQ(q->Tipi, (std::vector<TEnumUnioni>{UNI_UdfLE_08, UNI_UdfLE_15}));
    auto& sa = d.Asta(alta).Noi == q->Nodo ? d.Asta(alta).NiSoll : d.Asta(alta).NfSoll;
    sa = {};
    sa.p.T13 = 2000;
    ASSERT_TRUE(DatiUnioneLegno(d, *q, UNI_UdfLE_08, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, *q, u, sup, err));
    EXPECT_EQ(err, "Lato del supporto non progettato: la piastra di base, il suo fissaggio alla colonna in "
                   "calcestruzzo " + std::to_string(sotto) +
                   " (ancoranti) e le verifiche locali del calcestruzzo sono da eseguire a parte");
    // The beam resting there on the concrete column keeps the column's kinds.
    EXPECT_EQ(std::count_if(pos.begin(), pos.end(), [&](const auto& x) { return x.Base && x.Nodo == q->Nodo; }), 1);
    // Its base plate on that column, 120 mm wide: the least plate does not
    // fit, the fixing refused with the reason.
    {
        ASSERT_TRUE(ProgettaUnioneLegno(u).Verificato());
        prg::TDatiPiastraBaseLegno f;
        ASSERT_TRUE(DatiPiastraBaseLegno(d, *q, u, f, err)) << err;
        EXPECT_EQ(f.ColonnaSotto, sotto);
        EXPECT_DOUBLE_EQ(f.Bs, 120);
        EXPECT_DOUBLE_EQ(f.Ls, 120);
        const auto b = prg::ProgettaPiastraBaseLegno(f);
        EXPECT_FALSE(b.Progettato);
        EXPECT_EQ(b.Errore, prg::ERR_SpazioInsufficiente);
        EXPECT_EQ(b.Messaggio, "la piastra di base 200 x 320 mm con i tirafondi M12 classe 8.8 non sta sulla colonna "
                               "in calcestruzzo " + std::to_string(sotto) + " (120 x 120 mm)");
    }
}

// The base plate of a timber column's foot on concrete: the cases of
// riferimenti/piastra_base_legno.py (the slotted plate on a plinth 1500 mm
// wide and 600 mm deep, then pulled harder; the socket on a concrete
// column 400 mm wide, then sheared harder, then on one 300 mm wide).
TEST(UdfLegnoTipi, FissaggioDellaPiastraDiBase)
{
    prg::TDatiPiastraBaseLegno piede;
    piede.TipoUnione = UNI_UdfLE_08;
    piede.b = 120, piede.h = 240, piede.tAnima = 8, piede.LAnima = 184;
    piede.Nc = 50000, piede.Nt = 10000, piede.V = 20000;
    piede.fck = 25, piede.Bs = piede.Ls = 1500, piede.hSupporto = 600;
    auto tirata = piede;
    tirata.Nt = 80000, tirata.V = 30000;
    auto bicchiere = piede;
    bicchiere.TipoUnione = UNI_UdfLE_15;
    bicchiere.Bicchiere = true;
    bicchiere.LAnima = 240;
    bicchiere.Nc = 30000, bicchiere.Nt = 5000, bicchiere.V = 10000;
    bicchiere.Bs = bicchiere.Ls = 400, bicchiere.hSupporto = 700;
    bicchiere.ColonnaSotto = 7;
    auto taglio = bicchiere;
    taglio.V = 12000;
    auto stretta = bicchiere;
    stretta.Bs = stretta.Ls = 300;
    const struct {
        const prg::TDatiPiastraBaseLegno* d;
        bool progettata;
        int diametro;
        double spessore, governante;
        const char* verifica;
    } casi[] = {
        {&piede, true, 12, 8, 0.410465, "Tirafondo a trazione e taglio"},
        {&tirata, true, 16, 8, 0.750053, "Calcestruzzo: trazione e taglio"},
        {&bicchiere, true, 12, 8, 0.911272, "Calcestruzzo: rottura del bordo a taglio"},
        {&taglio, false, 24, 30, 1.48380, "Calcestruzzo: trazione e taglio"},
        {&stretta, false, 0, 0, 0, ""},
    };
    for (const auto& c : casi) {
        const auto r = prg::ProgettaPiastraBaseLegno(*c.d);
        SCOPED_TRACE(c.verifica);
        EXPECT_EQ(r.Progettato, c.progettata) << r.Messaggio;
        EXPECT_EQ(r.Verificato(), c.progettata);
        if (c.diametro == 0)
            continue;
        EXPECT_EQ(r.Diametro, c.diametro);
        EXPECT_DOUBLE_EQ(r.Spessore, c.spessore);
        ASSERT_NE(r.Governante(), nullptr);
        EXPECT_NEAR(r.Governante()->Rapporto(), c.governante, 5e-6);
        EXPECT_EQ(r.Governante()->Nome, c.verifica);
    }
    // The figures of the first case.
    const auto r = prg::ProgettaPiastraBaseLegno(piede);
    EXPECT_DOUBLE_EQ(r.B, 200);
    EXPECT_DOUBLE_EQ(r.L, 320);
    EXPECT_DOUBLE_EQ(r.e, 20);
    EXPECT_DOUBLE_EQ(r.hef, 200);
    EXPECT_NEAR(r.Alfa, 2.875, 1e-12);
    EXPECT_NEAR(r.fjd, 27.152778, 1e-5);
    EXPECT_NEAR(r.c, 14.3448, 1e-4);
    EXPECT_NEAR(r.NRd, 1084789.68, 0.01);
    EXPECT_NEAR(r.m, 70.343146, 1e-5);
    EXPECT_NEAR(r.leff, 320, 1e-9);
    EXPECT_NEAR(r.FTRd, 51184.59, 0.01);
    EXPECT_NEAR(r.Ft, 2500, 1e-9);
    EXPECT_NEAR(r.fwEd, 64.2548, 1e-4);
    const auto t = prg::ProgettaPiastraBaseLegno(tirata);
    EXPECT_TRUE(t.Leva);
    EXPECT_NEAR(t.Q, 6552.77, 0.01);
    EXPECT_NEAR(t.Ft, 23276.38, 0.01);
    EXPECT_NEAR(prg::VerificaPiastraBaseLegno(bicchiere, 12, 8).m, 14.343146, 1e-5);
    EXPECT_EQ(prg::ProgettaPiastraBaseLegno(taglio).Messaggio,
              "nessuno spessore della piastra di base (fino a 30 mm) e nessun diametro dei tirafondi (fino a M24) "
              "verificano il fissaggio alla colonna in calcestruzzo 7");
    EXPECT_EQ(prg::ProgettaPiastraBaseLegno(stretta).Messaggio,
              "la piastra di base 216 x 320 mm con i tirafondi M12 classe 8.8 non sta sulla colonna in calcestruzzo 7 "
              "(300 x 300 mm)");
    // The plan of each plate, the slotted plate's and the socket's; none
    // for a refused one.
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_piastra_base_pianta";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(prg::DisegnaPiastraBaseLegno(dir / "Stretta", stretta, prg::ProgettaPiastraBaseLegno(stretta)).empty());
    for (const auto* c : {&tirata, &bicchiere}) {
        const auto q = prg::ProgettaPiastraBaseLegno(*c);
        const auto fogli = prg::DisegnaPiastraBaseLegno(dir / (c->Bicchiere ? "Bicchiere" : "Inserita"), *c, q);
        ASSERT_EQ(fogli.size(), 1u);
        std::ifstream in(fogli[0], std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Unione in legno: tirafondi\n"), std::string::npos);
        EXPECT_NE(t.find(c->Bicchiere ? "4 tirafondi M12 classe 8.8 a testa (dado), hef 200 mm, fori 13 mm"
                                      : "4 tirafondi M16 classe 8.8 a testa (dado), hef 200 mm, fori 18 mm"),
                  std::string::npos);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

// A beam on a concrete main beam: the plate on its face, its anchors left
// to the engineer and said.
TEST(UdfLegnoTipi, PiastraSullaTraveInCalcestruzzo)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto p = *std::find_if(pos.begin(), pos.end(), [](const auto& x) { return !x.SuColonna && !x.Base; });
    auto t = d.Tipo(d.Asta(p.Supporto).Tip);
    t.Mater = 0;
    d.Tipi.push_back(t);
    d.Asta(p.Supporto).Tip = static_cast<int16_t>(d.Tipi.size() - 1);
    const auto dopo = PosizioniUnioniLegno(d);
    const auto q =
        std::find_if(dopo.begin(), dopo.end(), [&](const auto& x) { return x.Nodo == p.Nodo && x.Asta == p.Asta; });
    ASSERT_NE(q, dopo.end());
    ASSERT_EQ(q->Tipi.front(), UNI_UdfLE_24);
    prg::TDatiUnioneLegno u, s;
    std::string err;
    ASSERT_TRUE(DatiUnioneLegno(d, *q, UNI_UdfLE_24, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    EXPECT_EQ(u.Connettore, prg::TConnettoreLegno::Spinotto);
    EXPECT_EQ(u.Piastra, prg::TPiastraLegno::Interna);
    EXPECT_DOUBLE_EQ(u.DistanzaForza, GiocoUnioneLegno);
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, *q, u, s, err));
    EXPECT_EQ(err, "Lato del supporto non progettato: il fissaggio della piastra alla trave in calcestruzzo " +
                       std::to_string(q->Supporto) + " (ancoranti) e le verifiche locali della trave sono da "
                       "eseguire a parte");
    // The plate anchored to the main beam's face: its face, the forces of
    // the beam's end (a pull off the face, its shear in the face's plane);
    // the main beam 240 mm deep, as deep as the beam, leaves the plate no
    // room, the fixing refused with the reason.
    auto& a = d.Asta(q->Asta);
    auto& sa = a.Noi == q->Nodo ? a.NiSoll : a.NfSoll;
    sa = {};
    sa.p.T13 = 1000, sa.n.T13 = -600;
    sa.p.N = 500, sa.n.N = -200;
    ASSERT_TRUE(DatiUnioneLegno(d, *q, UNI_UdfLE_24, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    ASSERT_TRUE(ProgettaUnioneLegno(u).Verificato());
    prg::TDatiPiastraBaseLegno f;
    ASSERT_TRUE(DatiPiastraBaseLegno(d, *q, u, f, err)) << err;
    const auto& m = d.Asta(q->Supporto);
    const double lunga = 10.0 * std::hypot(d.Nodo(m.Nof).x - d.Nodo(m.Noi).x, d.Nodo(m.Nof).Y - d.Nodo(m.Noi).Y,
                                           d.Nodo(m.Nof).z - d.Nodo(m.Noi).z);
    EXPECT_TRUE(f.Faccia);
    EXPECT_TRUE(f.SuTrave);
    EXPECT_EQ(f.Portante, q->Supporto);
    EXPECT_DOUBLE_EQ(f.b, 120);
    EXPECT_DOUBLE_EQ(f.h, 240);
    EXPECT_DOUBLE_EQ(f.Bs, 2 * lunga);
    EXPECT_DOUBLE_EQ(f.Ls, 240);
    EXPECT_DOUBLE_EQ(f.hSupporto, 120);
    EXPECT_DOUBLE_EQ(f.Nt, 5000);
    EXPECT_DOUBLE_EQ(f.Nc, 2000);
    EXPECT_DOUBLE_EQ(f.V, 10000);
    prg::AllineaPiastraBaseLegno(u, f);
    const auto b = prg::ProgettaPiastraBaseLegno(f);
    EXPECT_FALSE(b.Progettato);
    EXPECT_EQ(b.Messaggio, "la piastra d'attacco 200 x 320 mm con i tirafondi M12 classe 8.8 non sta sulla trave in "
                           "calcestruzzo " + std::to_string(q->Supporto) + " (" + prg::CifreIntere(2 * lunga) +
                           " x 240 mm di faccia)");
}

// The beam's slotted plate on a plate anchored to a concrete face: the
// cases of riferimenti/piastra_base_legno.py (a main beam 300 x 500
// running on, at 10 and 20 kN of shear; a column's head).
TEST(UdfLegnoTipi, PiastraSullaFacciaInCalcestruzzo)
{
    prg::TDatiPiastraBaseLegno f;
    f.TipoUnione = UNI_UdfLE_24;
    f.Faccia = f.SuTrave = true;
    f.Portante = 9;
    f.b = 120, f.h = 240, f.tAnima = 8, f.LAnima = 184;
    f.Nc = 0, f.Nt = 5000, f.V = 10000;
    f.fck = 25, f.Bs = 8000, f.Ls = 500, f.hSupporto = 300;
    const auto r = prg::ProgettaPiastraBaseLegno(f);
    ASSERT_TRUE(r.Verificato()) << r.Messaggio;
    EXPECT_EQ(r.Diametro, 12);
    EXPECT_DOUBLE_EQ(r.Spessore, 8);
    const auto riga = [](const prg::TPiastraBaseLegno& x, const std::string& nome) {
        const auto v = std::find_if(x.Verifiche.begin(), x.Verifiche.end(),
                                    [&](const auto& w) { return w.Nome == nome; });
        return v == x.Verifiche.end() ? -1.0 : v->Rapporto();
    };
    // The concrete edge in shear the face's lower one, 110 mm off; its ends
    // 3.9 m off lie beyond max(10 hef, 60 d), not checked.
    EXPECT_NEAR(riga(r, "Calcestruzzo: rottura del bordo a taglio"), 0.563446, 5e-7);
    ASSERT_NE(r.Governante(), nullptr);
    EXPECT_NEAR(r.Governante()->Rapporto(), 0.8, 1e-9);
    // The socket's back plate on that face.
    auto presa = f;
    presa.TipoUnione = UNI_UdfLE_20;
    presa.Bicchiere = true;
    presa.LAnima = 240;
    const auto q = prg::ProgettaPiastraBaseLegno(presa);
    ASSERT_TRUE(q.Verificato()) << q.Messaggio;
    EXPECT_EQ(q.Diametro, 12);
    EXPECT_DOUBLE_EQ(q.B, 216);
    EXPECT_NEAR(riga(q, "Calcestruzzo: rottura del bordo a taglio"), 0.545629, 5e-7);
    // At 20 kN M24 on the 8 mm plate, the concrete's tension and shear
    // together governing.
    auto forte = f;
    forte.V = 20000;
    const auto rf = prg::ProgettaPiastraBaseLegno(forte);
    ASSERT_TRUE(rf.Verificato()) << rf.Messaggio;
    EXPECT_EQ(rf.Diametro, 24);
    EXPECT_DOUBLE_EQ(rf.Spessore, 8);
    EXPECT_EQ(rf.Governante()->Nome, "Calcestruzzo: trazione e taglio");
    EXPECT_NEAR(rf.Governante()->Rapporto(), 0.994487, 5e-7);
    auto testa = f;
    testa.SuTrave = false;
    testa.TipoUnione = UNI_UdfLE_16;
    testa.Bs = 300, testa.Ls = 6000, testa.FiloSuperiore = true;
    EXPECT_EQ(prg::ProgettaPiastraBaseLegno(testa).Messaggio,
              "nessuno spessore della piastra d'attacco (fino a 30 mm) e nessun diametro dei tirafondi (fino a M24) "
              "verificano il fissaggio alla colonna in calcestruzzo 9");
    // The report and the plan name the plate and the face.
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_piastra_attacco";
    std::filesystem::create_directories(dir);
    prg::TDatiUnioneLegno u;
    u.TipoUnione = UNI_UdfLE_24;
    const auto fogli = prg::DisegnaPiastraBaseLegno(dir / "Attacco", f, r);
    ASSERT_EQ(fogli.size(), 1u);
    {
        std::ifstream in(fogli[0], std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Piastra d'attacco 200 x 320 x 8 mm"), std::string::npos);
        EXPECT_NE(t.find("Trave in calcestruzzo 9, faccia 8000 x 500 mm"), std::string::npos);
    }
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    prg::TUnioneLegno p;
    p.Progettato = true;
    ASSERT_TRUE(prg::RelazioneUnioneLegno(dir / "r.rtf", u, p, nullptr, nullptr, {}, "trave", {}, "squadrette", &f, &r));
    std::ifstream in(dir / "r.rtf", std::ios::binary);
    const std::string t{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(t.find("Lato del supporto: piastra d'attacco e tirafondi nella trave in calcestruzzo 9"),
              std::string::npos);
    EXPECT_NE(t.find("la trave \\'e8 incernierata alla faccia"), std::string::npos) << t.substr(0, 3000);
}

// A shoe's back plate anchored to a concrete face: the cases of
// riferimenti/scarpa_piastra_cls.py (the example's beam on a main beam 150
// x 400 and on a column 300 x 300, its head, the uplift, a pull).
TEST(UdfLegnoTipi, ScarpaSullaFacciaInCalcestruzzo)
{
    prg::TDatiPiastraBaseLegno f;
    f.TipoUnione = UNI_UdfLE_10;
    f.Scarpa = f.Faccia = f.Bicchiere = f.SuTrave = true;
    f.Portante = 9;
    f.b = 120, f.h = f.LAnima = 240, f.tAnima = 8;
    f.Nc = f.Nt = 3000, f.V = 15000, f.Leva = 70;
    f.fck = 25, f.Bs = 10000, f.Ls = 400, f.hSupporto = 150;
    const auto riga = [](const prg::TPiastraBaseLegno& x, const std::string& nome) -> const prg::TVerifica* {
        const auto v = std::find_if(x.Verifiche.begin(), x.Verifiche.end(),
                                    [&](const auto& w) { return w.Nome == nome; });
        return v == x.Verifiche.end() ? nullptr : &*v;
    };
    const auto rapporto = [&](const prg::TPiastraBaseLegno& x, const std::string& nome) {
        const auto* v = riga(x, nome);
        return v ? v->Rapporto() : -1.0;
    };
    // M12 fails at the face's lower edge in shear, 96 mm below its row.
    const auto m12 = prg::VerificaPiastraBaseLegno(f, 12, 8);
    ASSERT_TRUE(m12.Progettato) << m12.Messaggio;
    EXPECT_NEAR(rapporto(m12, "Calcestruzzo: rottura del bordo a taglio"), 1.000315, 5e-7);
    const auto r = prg::ProgettaPiastraBaseLegno(f);
    ASSERT_TRUE(r.Verificato()) << r.Messaggio;
    EXPECT_EQ(r.Diametro, 16);
    EXPECT_DOUBLE_EQ(r.Spessore, 8);
    EXPECT_DOUBLE_EQ(r.B, 256);
    EXPECT_DOUBLE_EQ(r.L, 248);
    EXPECT_DOUBLE_EQ(r.Alfa, 1.5859375);
    EXPECT_NEAR(r.fjd, 14.978299, 5e-7);
    EXPECT_NEAR(r.c, 19.313893, 5e-7);
    EXPECT_NEAR(r.zC, 13.656946, 5e-7);
    EXPECT_NEAR(r.z, 204.343054, 5e-7);
    EXPECT_NEAR(r.M, 1050000, 1e-6);
    EXPECT_NEAR(r.FtFila, 6817.11, 5e-3);
    EXPECT_NEAR(r.FcEd, 6459.73, 5e-3);
    EXPECT_NEAR(r.NRd, 71442.96, 5e-3);
    EXPECT_NEAR(r.NtRd, 129899.32, 5e-3);
    EXPECT_NEAR(r.Ft, 3408.56, 5e-3);
    EXPECT_NEAR(r.fwEd, 36.8385, 5e-5);
    EXPECT_NEAR(rapporto(r, "Calcestruzzo compresso all'estremità premuta della piastra"), 6459.73 / 71442.96, 1e-6);
    EXPECT_NEAR(rapporto(r, "Piastra tirata dalla fila di tirafondi (T-stub)"), 6817.11 / 129899.32, 1e-6);
    EXPECT_NEAR(rapporto(r, "Calcestruzzo: rottura del bordo a taglio"), 0.860884, 5e-7);
    EXPECT_NEAR(rapporto(r, "Calcestruzzo: trazione e taglio"), 0.874233, 5e-7);
    EXPECT_NEAR(rapporto(r, "Calcestruzzo: profondità di ancoraggio nella trave"), 1.0, 1e-9);
    // The axial force alone pulls the whole plate: the four's cone.
    EXPECT_NE(riga(r, "Calcestruzzo: cono dei quattro tirafondi tesi"), nullptr);

    // On a column 300 x 300 running on above and below: M12, the edge
    // below governing the concrete in shear, the blow-out of the pulled
    // row 60 mm from the column's sides.
    auto colonna = f;
    colonna.TipoUnione = UNI_UdfLE_09;
    colonna.SuTrave = false;
    colonna.Bs = 300, colonna.Ls = 6000, colonna.hSupporto = 300;
    const auto c = prg::ProgettaPiastraBaseLegno(colonna);
    ASSERT_TRUE(c.Verificato()) << c.Messaggio;
    EXPECT_EQ(c.Diametro, 12);
    EXPECT_DOUBLE_EQ(c.B, 216);
    EXPECT_NEAR(rapporto(c, "Calcestruzzo: rottura del bordo a taglio"), 0.648989, 5e-7);
    EXPECT_NEAR(rapporto(c, "Calcestruzzo: rottura laterale (blow-out)"), 0.157902, 5e-7);
    EXPECT_NEAR(rapporto(c, "Calcestruzzo: trazione e taglio"), 0.614712, 5e-7);
    // Its head at the node: nothing holds, the largest layout at 3.324706.
    auto testa = colonna;
    testa.FiloSuperiore = true;
    const auto t = prg::ProgettaPiastraBaseLegno(testa);
    EXPECT_FALSE(t.Progettato);
    EXPECT_EQ(t.Messaggio, "nessuno spessore della piastra d'attacco (fino a 30 mm) e nessun diametro dei tirafondi "
                           "(fino a M24) verificano il fissaggio alla colonna in calcestruzzo 9");
    ASSERT_NE(t.Governante(), nullptr);
    EXPECT_NEAR(t.Governante()->Rapporto(), 3.324706, 5e-7);
    EXPECT_FALSE(t.Verificato());
    // The uplift as large: the flaps' top ends pressed.
    auto su = colonna;
    su.Vsu = 15000;
    const auto s = prg::ProgettaPiastraBaseLegno(su);
    ASSERT_TRUE(s.Verificato()) << s.Messaggio;
    EXPECT_EQ(s.Diametro, 12);
    EXPECT_NEAR(rapporto(s, "Calcestruzzo compresso all'estremità premuta della piastra"), 0.173681, 5e-7);
    EXPECT_NEAR(s.NRd, 37022.86, 5e-3);
    // 60 kN of pull: no layout, the four's cone.
    auto tirata = colonna;
    tirata.Nc = tirata.Nt = 60000, tirata.V = 5000;
    const auto n = prg::ProgettaPiastraBaseLegno(tirata);
    EXPECT_FALSE(n.Progettato);
    EXPECT_NEAR(rapporto(n, "Calcestruzzo: cono dei quattro tirafondi tesi"), 1.505753, 5e-7);
    // A column narrower than the plate, and a shoe too low for two rows.
    auto stretta = colonna;
    stretta.Bs = 200;
    EXPECT_EQ(prg::ProgettaPiastraBaseLegno(stretta).Messaggio,
              "la piastra d'attacco 216 x 248 mm con i tirafondi M12 classe 8.8 non sta sulla colonna in calcestruzzo "
              "9 (200 x 6000 mm di faccia)");
    auto bassa = colonna;
    bassa.h = bassa.LAnima = 60;
    EXPECT_EQ(prg::ProgettaPiastraBaseLegno(bassa).Messaggio,
              "la piastra d'attacco alta 68 mm pone le file dei tirafondi M12 classe 8.8 a 28 mm l'una dall'altra, "
              "meno di 2,2 d0 = 28,6 mm");

    // The plan upright on the face: the beam on its seat, the flaps, the
    // four anchors; the DXF check passed.
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_scarpa_cls";
    std::filesystem::create_directories(dir);
    const auto fogli = prg::DisegnaPiastraBaseLegno(dir / "Scarpa", f, r);
    ASSERT_EQ(fogli.size(), 1u);
    {
        std::ifstream in(fogli[0], std::ios::binary);
        const std::string x{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(x.find("Piastra d'attacco 256 x 248 x 8 mm"), std::string::npos);
        EXPECT_NE(x.find("Ali e sede della scarpa sp. 8 mm"), std::string::npos);
        EXPECT_NE(x.find("4 tirafondi M16 classe 8.8"), std::string::npos);
    }
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

// A timber beam carried by a concrete wall (the column under its end and
// the other beams there taken away): the plate of UNI_UdfLE_16 anchored to the wall's face, read from
// the model (riferimenti/piastra_base_legno.py, "muro"): a wall across the
// beam ending at the node leaves no face beyond the beam, refused; with the
// wall on its line beyond the node and the storey's wall above, the face
// runs both ways and the plate is designed; a wall on the beam's line
// beyond the node shows its end.
TEST(UdfLegnoTipi, PiastraSulMuroInCalcestruzzo)
{
    TEdificio e;
    auto& d = *e.d;
    auto& m = e.m;
    m.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    // A beam end on a column at an inner line of an edge of the grid on
    // storey 1: fili on both sides across the beam.
    const auto pos = PosizioniUnioniLegno(d);
    const auto& fili = m.FiliFissi;
    const TPosizioneUnioneLegno* p = nullptr;
    int filo = 0, lato1 = 0, lato2 = 0, dietro = 0;
    for (const auto& x : pos) {
        if (!x.SuColonna || d.Nodo(x.Nodo).Piano != 1)
            continue;
        const auto& a = d.Asta(x.Asta);
        const auto& n = d.Nodo(x.Nodo);
        const auto& o = d.Nodo(a.Noi == x.Nodo ? a.Nof : a.Noi);
        const double ux = o.x - n.x, uy = o.Y - n.Y;
        const auto f = fili.getFilo(n.Num_Filo);
        int l1 = 0, l2 = 0, di = 0;
        for (int k = 1; k <= fili.numFili(); ++k) {
            const auto g = fili.getFilo(k);
            const double wx = g.X - f.X, wy = g.Y - f.Y, l = std::hypot(wx, wy);
            if (k == n.Num_Filo || l > 600)
                continue;
            const double c = (wx * ux + wy * uy) / (l * std::hypot(ux, uy));
            if (std::abs(c) < 1e-6)
                (l1 == 0 ? l1 : l2) = k;
            else if (c < -0.999999)
                di = k;
        }
        if (l1 && l2 && di) {
            p = &x, filo = n.Num_Filo, lato1 = l1, lato2 = l2, dietro = di;
            break;
        }
    }
    ASSERT_NE(p, nullptr);
    const int nodo = p->Nodo, trave = p->Asta;
    // The column under the node and the other beams there taken away: the
    // column above stays.
    const int32_t sotto = p->Supporto;
    const auto togli = [&](TUdf_Dati& x) {
        for (int32_t i = 1; i <= x.NumAste; ++i) {
            auto& c = x.Asta(i);
            if (i != trave && (c.Noi == nodo || c.Nof == nodo) && (c.ElemTrave || i == sotto))
                c.AstaSost = true;
        }
    };
    togli(d);
    auto& a = d.Asta(trave);
    auto& sa = a.Noi == nodo ? a.NiSoll : a.NfSoll;
    sa = {};
    sa.p.T13 = 1000, sa.n.T13 = -600;
    sa.p.N = 500, sa.n.N = -200;
    const auto posizione = [&] {
        const auto v = PosizioniUnioniLegno(d);
        const auto q = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nodo == nodo && x.Asta == trave; });
        return q == v.end() ? TPosizioneUnioneLegno{} : *q;
    };
    // Nothing carries the beam: no place.
    EXPECT_EQ(posizione().Asta, 0);
    const int muro = m.InserisciMuro(filo, lato1, 1, 30, 0, 1);
    const auto q = posizione();
    ASSERT_EQ(q.Asta, trave);
    EXPECT_TRUE(q.SuColonna);
    EXPECT_EQ(q.Supporto, 0);
    EXPECT_EQ(q.Muro, muro);
    // The plate on the wall's face, the socket's back plate and, the beam
    // being level, the shoe's anchored likewise; the wall ending at the
    // node's level (none of storey 2 over it), the bearing on its top.
    ASSERT_EQ(q.Tipi, (std::vector<TEnumUnioni>{UNI_UdfLE_16, UNI_UdfLE_19, UNI_UdfLE_09, UNI_UdfLE_11}));
    prg::TDatiUnioneLegno u, s;
    std::string err;
    ASSERT_TRUE(DatiUnioneLegno(d, q, UNI_UdfLE_16, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    ASSERT_TRUE(ProgettaUnioneLegno(u).Verificato());
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, q, u, s, err));
    EXPECT_EQ(err, "Lato del supporto non progettato: il fissaggio della piastra al muro in calcestruzzo " +
                       std::to_string(muro) + " (ancoranti) e le verifiche locali del muro sono da eseguire a parte");
    prg::TDatiPiastraBaseLegno f;
    ASSERT_TRUE(DatiPiastraBaseLegno(d, q, u, f, err)) << err;
    EXPECT_TRUE(f.Muro && f.Faccia);
    EXPECT_EQ(f.Portante, muro);
    EXPECT_DOUBLE_EQ(f.Bs, 0);
    EXPECT_DOUBLE_EQ(f.hSupporto, 300);
    EXPECT_TRUE(f.FiloSuperiore);
    EXPECT_DOUBLE_EQ(f.Nt, 5000);
    EXPECT_DOUBLE_EQ(f.Nc, 2000);
    EXPECT_DOUBLE_EQ(f.V, 10000);
    prg::AllineaPiastraBaseLegno(u, f);
    auto b = prg::ProgettaPiastraBaseLegno(f);
    EXPECT_FALSE(b.Progettato);
    EXPECT_EQ(b.Messaggio, "la piastra d'attacco 200 x 320 mm con i tirafondi M12 classe 8.8 non sta sul muro in "
                           "calcestruzzo " + std::to_string(muro) +
                               ": il muro termina al nodo e la sua faccia non prosegue oltre la trave");
    // The shoe likewise: its seat 140 mm in the wall's 300, its back plate
    // refused for the face the wall does not have.
    prg::TDatiAppoggioLegno sc;
    ASSERT_TRUE(DatiAppoggioLegno(d, q, UNI_UdfLE_09, 0.8, prg::GammaMUnioniNtc, sc, err)) << err;
    EXPECT_DOUBLE_EQ(sc.l, 140);
    ASSERT_TRUE(sc.ConPiastraCls);
    EXPECT_TRUE(sc.PiastraCls.Muro && sc.PiastraCls.Scarpa);
    EXPECT_EQ(sc.PiastraCls.Portante, muro);
    EXPECT_DOUBLE_EQ(sc.PiastraCls.Bs, 0);
    EXPECT_DOUBLE_EQ(sc.PiastraCls.hSupporto, 300);
    auto esc = ProgettaAppoggioLegno(sc);
    EXPECT_FALSE(esc.Progettato);
    EXPECT_EQ(esc.Messaggio, "piastra d'attacco: la piastra d'attacco 216 x 248 mm con i tirafondi M12 classe 8.8 non "
                             "sta sul muro in calcestruzzo " + std::to_string(muro) +
                                 ": il muro termina al nodo e la sua faccia non prosegue oltre la trave");
    // The wall on its line beyond the node and the walls of storey 2 over
    // both: the face 2 x the shorter wall wide, twice the lower storey's
    // height high.
    m.InserisciMuro(filo, lato2, 1, 30, 0, 1);
    m.InserisciMuro(filo, lato1, 2, 30, 0, 1);
    ASSERT_TRUE(DatiPiastraBaseLegno(d, q, u, f, err)) << err;
    const double l1 = 10.0 * std::hypot(fili.getFilo(lato1).X - fili.getFilo(filo).X,
                                        fili.getFilo(lato1).Y - fili.getFilo(filo).Y);
    const double l2 = 10.0 * std::hypot(fili.getFilo(lato2).X - fili.getFilo(filo).X,
                                        fili.getFilo(lato2).Y - fili.getFilo(filo).Y);
    EXPECT_DOUBLE_EQ(f.Bs, 2 * std::min(l1, l2));
    EXPECT_FALSE(f.FiloSuperiore);
    EXPECT_DOUBLE_EQ(f.Ls, 2 * 10.0 * std::min(m.DatiGenModello.getAltezzaPiano(1), m.DatiGenModello.getAltezzaPiano(2)));
    EXPECT_DOUBLE_EQ(f.hSupporto, 300);
    prg::AllineaPiastraBaseLegno(u, f);
    b = prg::ProgettaPiastraBaseLegno(f);
    ASSERT_TRUE(b.Verificato()) << b.Messaggio;
    EXPECT_EQ(b.Diametro, 12);
    EXPECT_DOUBLE_EQ(b.Spessore, 8);
    EXPECT_NEAR(b.Governante()->Rapporto(), 0.8, 1e-9);
    const auto rapporto = [&](const std::string& nome) {
        const auto v = std::find_if(b.Verifiche.begin(), b.Verifiche.end(), [&](const auto& w) { return w.Nome == nome; });
        return v == b.Verifiche.end() ? -1.0 : v->Rapporto();
    };
    EXPECT_NEAR(rapporto("Calcestruzzo: profondità di ancoraggio nel muro"), 0.8, 1e-9);
    EXPECT_NEAR(rapporto("Calcestruzzo a contatto con la piastra (compressione)"), 0.002566, 1e-6);
    EXPECT_NEAR(rapporto("Calcestruzzo: cono dei quattro tirafondi tesi"), 0.032075, 1e-6);
    EXPECT_NEAR(rapporto("Calcestruzzo: trazione e taglio"), 0.020332, 1e-6);
    // Every edge of the face beyond max(10 hef, 60 d): none in shear.
    EXPECT_DOUBLE_EQ(rapporto("Calcestruzzo: rottura del bordo a taglio"), -1.0);
    // The wall's own concrete under the plate, spread within its 300 mm.
    const std::string muroLocale = "Muro: pressione localizzata sotto la piastra (EN 1992-1-1 6.7)";
    EXPECT_NEAR(rapporto(muroLocale), 0.0011385, 1e-7);
    // The socket's back plate on the same face, the shoe's too: each
    // anchored to the wall, its own concrete checked under them.
    prg::TDatiUnioneLegno ub;
    ASSERT_TRUE(DatiUnioneLegno(d, q, UNI_UdfLE_19, 0.8, prg::GammaMUnioniNtc, ub, err)) << err;
    ASSERT_TRUE(ProgettaUnioneLegno(ub).Verificato());
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, q, ub, s, err));
    EXPECT_EQ(err, "Lato del supporto non progettato: il fissaggio del bicchiere al muro in calcestruzzo " +
                       std::to_string(muro) + " (ancoranti) e le verifiche locali del muro sono da eseguire a parte");
    prg::TDatiPiastraBaseLegno fb;
    ASSERT_TRUE(DatiPiastraBaseLegno(d, q, ub, fb, err)) << err;
    EXPECT_TRUE(fb.Muro && fb.Faccia && fb.Bicchiere);
    EXPECT_EQ(fb.Portante, muro);
    EXPECT_DOUBLE_EQ(fb.Bs, f.Bs);
    EXPECT_DOUBLE_EQ(fb.Ls, f.Ls);
    EXPECT_DOUBLE_EQ(fb.hSupporto, 300);
    prg::AllineaPiastraBaseLegno(ub, fb);
    const auto bb = prg::ProgettaPiastraBaseLegno(fb);
    ASSERT_TRUE(bb.Verificato()) << bb.Messaggio;
    EXPECT_DOUBLE_EQ(bb.B, 216);
    const auto vb = std::find_if(bb.Verifiche.begin(), bb.Verifiche.end(), [&](const auto& w) { return w.Nome == muroLocale; });
    ASSERT_NE(vb, bb.Verifiche.end());
    EXPECT_NEAR(vb->Rapporto(), 0.00105418, 1e-8);
    ASSERT_TRUE(DatiAppoggioLegno(d, q, UNI_UdfLE_09, 0.8, prg::GammaMUnioniNtc, sc, err)) << err;
    EXPECT_DOUBLE_EQ(sc.PiastraCls.Bs, f.Bs);
    EXPECT_FALSE(sc.PiastraCls.FiloSuperiore);
    esc = ProgettaAppoggioLegno(sc);
    ASSERT_TRUE(esc.Verificato()) << esc.Messaggio;
    EXPECT_TRUE(esc.Mancante.empty()) << esc.Mancante;
    EXPECT_TRUE(esc.PiastraCls.Verificato());
    const auto vs = std::find_if(esc.Verifiche.begin(), esc.Verifiche.end(),
                                 [&](const auto& w) { return w.Nome == "Piastra d'attacco: " + muroLocale; });
    ASSERT_NE(vs, esc.Verifiche.end());
    EXPECT_NEAR(vs->Sollecitazione, 6208.91, 0.01);
    EXPECT_NEAR(vs->Resistenza, 84333.48, 0.01);
    EXPECT_NEAR(vs->Rapporto(), 0.073623, 1e-6);
    {
        const auto cartella = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_piastra_muro";
        std::filesystem::create_directories(cartella);
        auto fs = prg::DisegnaAppoggioLegno(cartella / "Scarpa_muro", sc, esc);
        ASSERT_FALSE(fs.empty());
        const auto pa = prg::DisegnaPiastraBaseLegno(cartella / "Scarpa_muro_piastra_attacco", esc.DatiPiastraCls,
                                                     esc.PiastraCls);
        ASSERT_EQ(pa.size(), 1u);
        fs.insert(fs.end(), pa.begin(), pa.end());
        const auto pb = prg::DisegnaPiastraBaseLegno(cartella / "Bicchiere_muro_piastra_attacco", fb, bb);
        ASSERT_EQ(pb.size(), 1u);
        fs.insert(fs.end(), pb.begin(), pb.end());
        for (const auto& x : fs) {
            const auto c = controllo_dxf::Controlla(x);
            if (!c.saltato) {
                EXPECT_TRUE(c.ok) << x << "\n" << c.log;
            }
        }
    }
    // The report names the wall.
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_piastra_muro";
    std::filesystem::create_directories(dir);
    prg::TUnioneLegno pu;
    pu.Progettato = true;
    ASSERT_TRUE(prg::RelazioneUnioneLegno(dir / "r.rtf", u, pu, nullptr, nullptr, {}, "trave", {}, "squadrette", &f, &b));
    {
        std::ifstream in(dir / "r.rtf", std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(t.find("Lato del supporto: piastra d'attacco e tirafondi nel muro in calcestruzzo " +
                         std::to_string(muro)),
                  std::string::npos);
    }
    const auto fogli = prg::DisegnaPiastraBaseLegno(dir / "Muro", f, b);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    // A wall on the beam's line beyond the node: its end face, as wide as
    // the wall is thick, its length behind.
    TEdificio e2;
    auto& d2 = *e2.d;
    e2.m.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    togli(d2);
    const int testa = e2.m.InserisciMuro(filo, dietro, 1, 30, 0, 1);
    const auto v2 = PosizioniUnioniLegno(d2);
    const auto q2 = std::find_if(v2.begin(), v2.end(), [&](const auto& x) { return x.Nodo == nodo && x.Asta == trave; });
    ASSERT_NE(q2, v2.end());
    EXPECT_EQ(q2->Muro, testa);
    ASSERT_TRUE(DatiUnioneLegno(d2, *q2, UNI_UdfLE_16, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    ASSERT_TRUE(DatiPiastraBaseLegno(d2, *q2, u, f, err)) << err;
    EXPECT_DOUBLE_EQ(f.Bs, 300);
    EXPECT_DOUBLE_EQ(f.hSupporto, 10.0 * std::hypot(fili.getFilo(dietro).X - fili.getFilo(filo).X,
                                                    fili.getFilo(dietro).Y - fili.getFilo(filo).Y));
    // The shoe there: its seat 140 mm of the wall's length behind the end,
    // its back plate on the 300 mm end face.
    ASSERT_TRUE(DatiAppoggioLegno(d2, *q2, UNI_UdfLE_09, 0.8, prg::GammaMUnioniNtc, sc, err)) << err;
    EXPECT_DOUBLE_EQ(sc.l, 140);
    ASSERT_TRUE(sc.ConPiastraCls);
    EXPECT_DOUBLE_EQ(sc.PiastraCls.Bs, 300);
    EXPECT_DOUBLE_EQ(sc.PiastraCls.hSupporto, f.hSupporto);
    // A masonry wall carries no plate: no place.
    TEdificio e3;
    togli(*e3.d);
    e3.m.InserisciMuro(filo, lato1, 1, 30, 4, 1);
    const auto v3 = PosizioniUnioniLegno(*e3.d);
    EXPECT_TRUE(std::none_of(v3.begin(), v3.end(), [&](const auto& x) { return x.Nodo == nodo && x.Asta == trave; }));
}

// A purlin's bearing on a concrete wall's top where no column carries it
// (figures of riferimenti/appoggio_testa_muro.py): offered only where the
// wall ends at the node's level; across the wall its seat in the wall's
// 300 mm, its seat plate (under the axial force) anchored to the top, the
// wall's own concrete under it; along the wall on its end the seat in the
// wall's length, the plate's concrete the seat and its clearance; refused
// by name where the top does not reach beyond the node or the wall runs
// on above it; without a force for the bolts no plate, the seat on the
// concrete alone.
TEST(UdfLegnoTipi, AppoggioSullaTestaDelMuro)
{
    enum TMuri { Attraverso, DaUnLato, ConSopra, SopraDallAltroLato, Lungo };
    const struct {
        const char* caso;
        TMuri muri;
        bool assiale, offerto;
        const char* rifiuto;
        double Bs, Ls, Alfa, FRdu;
    } casi[] = {
        {"attraverso il muro", Attraverso, true, true, nullptr, 9000, 300, 2.142857143, 918000.0},
        {"sulla testa, senza forza per i bulloni", Attraverso, false, true, nullptr, 0, 0, 0, 0},
        {"lungo il muro, sulla sua estremità", Lungo, true, true, nullptr, 300, 170, 1.214285714, 520200.0},
        {"il muro termina al nodo", DaUnLato, true, true,
         "termina al nodo e la sua testa non prosegue oltre l'elemento appoggiato", 0, 0, 0, 0},
        {"il muro prosegue sopra il nodo", ConSopra, true, false,
         "non offre la testa all'appoggio: un muro del piano superiore sorge al nodo", 0, 0, 0, 0},
        {"un muro sale dal nodo accanto all'arcareccio", SopraDallAltroLato, true, false,
         "non offre la testa all'appoggio: un muro del piano superiore sorge al nodo", 0, 0, 0, 0},
    };
    const std::string muroLocale = "Piastra d'appoggio: Muro: pressione localizzata sotto la piastra (EN 1992-1-1 6.7)";
    for (const auto& c : casi) {
        TEdificio e;
        auto& d = *e.d;
        auto& m = e.m;
        m.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        // A beam end on a column on storey 1 with lines on both sides
        // across the beam and one behind it, 4.5 m off.
        const auto pos = PosizioniUnioniLegno(d);
        const auto& fili = m.FiliFissi;
        int32_t nodo = 0, trave = 0, sotto = 0;
        int filo = 0, lato1 = 0, lato2 = 0, dietro = 0;
        for (const auto& x : pos) {
            if (!x.SuColonna || d.Nodo(x.Nodo).Piano != 1 || nodo)
                continue;
            const auto& a = d.Asta(x.Asta);
            const auto& n = d.Nodo(x.Nodo);
            const auto& o = d.Nodo(a.Noi == x.Nodo ? a.Nof : a.Noi);
            const double ux = o.x - n.x, uy = o.Y - n.Y;
            const auto f = fili.getFilo(n.Num_Filo);
            int l1 = 0, l2 = 0, di = 0;
            for (int k = 1; k <= fili.numFili(); ++k) {
                const auto g = fili.getFilo(k);
                const double wx = g.X - f.X, wy = g.Y - f.Y, l = std::hypot(wx, wy);
                if (k == n.Num_Filo || l > 600)
                    continue;
                const double co = (wx * ux + wy * uy) / (l * std::hypot(ux, uy));
                if (std::abs(co) < 1e-6)
                    (l1 == 0 ? l1 : l2) = k;
                else if (co < -0.999999)
                    di = k;
            }
            if (l1 && l2 && di)
                nodo = x.Nodo, trave = x.Asta, sotto = x.Supporto, filo = n.Num_Filo, lato1 = l1, lato2 = l2,
                dietro = di;
        }
        ASSERT_GT(nodo, 0);
        for (int32_t i = 1; i <= d.NumAste; ++i) {
            auto& a = d.Asta(i);
            if (i != trave && (a.Noi == nodo || a.Nof == nodo) && (a.ElemTrave || i == sotto))
                a.AstaSost = true;
        }
        auto& a = d.Asta(trave);
        auto& sa = a.Noi == nodo ? a.NiSoll : a.NfSoll;
        sa = {};
        sa.p.T13 = 1500, sa.n.T13 = 800;
        if (c.assiale)
            sa.p.N = 300, sa.n.N = -200;
        const int muro = m.InserisciMuro(filo, c.muri == Lungo ? dietro : lato1, 1, 30, 0, 1);
        if (c.muri == Attraverso || c.muri == ConSopra || c.muri == SopraDallAltroLato)
            m.InserisciMuro(filo, lato2, 1, 30, 0, 1);
        if (c.muri == ConSopra)
            m.InserisciMuro(filo, lato1, 2, 30, 0, 1);
        if (c.muri == ConSopra || c.muri == SopraDallAltroLato)
            m.InserisciMuro(filo, lato2, 2, 30, 0, 1);
        const auto v = PosizioniUnioniLegno(d);
        const auto q = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.Nodo == nodo && x.Asta == trave; });
        ASSERT_NE(q, v.end()) << c.caso;
        EXPECT_EQ(q->Muro, muro) << c.caso;
        EXPECT_EQ(std::find(q->Tipi.begin(), q->Tipi.end(), UNI_UdfLE_11) != q->Tipi.end(), c.offerto) << c.caso;
        if (c.offerto)
            EXPECT_EQ(q->Tipi.back(), UNI_UdfLE_11) << c.caso;
        prg::TDatiAppoggioLegno u;
        std::string err;
        const bool ok = DatiAppoggioLegno(d, *q, UNI_UdfLE_11, 0.8, prg::GammaMUnioniNtc, u, err);
        if (c.rifiuto) {
            EXPECT_FALSE(ok) << c.caso;
            EXPECT_EQ(err, "Unione \"" + TUdf_Dati::DescrizioneUnione(UNI_UdfLE_11) +
                               "\" non applicabile: il muro in calcestruzzo " + std::to_string(muro) + " " + c.rifiuto)
                << c.caso;
            continue;
        }
        ASSERT_TRUE(ok) << c.caso << ": " << err;
        EXPECT_DOUBLE_EQ(u.l, 140) << c.caso;
        EXPECT_DOUBLE_EQ(u.bContatto, 120) << c.caso;
        EXPECT_EQ(u.Supporto, prg::TSupportoAppoggio::Calcestruzzo);
        EXPECT_DOUBLE_EQ(u.fkSupporto, 25);
        const auto r = ProgettaAppoggioLegno(u);
        ASSERT_TRUE(r.Progettato) << c.caso << ": " << r.Messaggio;
        EXPECT_NEAR(r.FSupportoRd, 238000.0, 0.01) << c.caso;
        const auto locale = std::find_if(r.Verifiche.begin(), r.Verifiche.end(),
                                         [&](const auto& x) { return x.Nome == muroLocale; });
        EXPECT_EQ(u.ConPiastraCls, c.assiale) << c.caso;
        if (!c.assiale) {
            // The seat alone on the top: the concrete under it at fcd, the
            // joint whole.
            EXPECT_EQ(locale, r.Verifiche.end()) << c.caso;
            EXPECT_TRUE(r.Verificato()) << c.caso << ": " << r.Messaggio;
            EXPECT_FALSE(r.VerificatoInParte()) << c.caso << ": " << r.Mancante;
            continue;
        }
        const auto& f = u.PiastraCls;
        EXPECT_TRUE(f.Muro && f.Appoggio && f.AiLati && !f.Faccia && !f.FiloSuperiore) << c.caso;
        EXPECT_EQ(f.Portante, muro) << c.caso;
        EXPECT_DOUBLE_EQ(f.Bs, c.Bs) << c.caso;
        EXPECT_DOUBLE_EQ(f.Ls, c.Ls) << c.caso;
        EXPECT_DOUBLE_EQ(f.hSupporto, 700) << c.caso;
        EXPECT_DOUBLE_EQ(r.PiastraCls.B, 216) << c.caso;
        EXPECT_DOUBLE_EQ(r.PiastraCls.L, 140) << c.caso;
        EXPECT_NEAR(r.PiastraCls.Alfa, c.Alfa, 1e-9) << c.caso;
        ASSERT_NE(locale, r.Verifiche.end()) << c.caso;
        EXPECT_DOUBLE_EQ(locale->Sollecitazione, 15000) << c.caso;
        EXPECT_NEAR(locale->Resistenza, c.FRdu, 0.01) << c.caso;
        if (c.muri == Attraverso)
            EXPECT_NEAR(locale->Rapporto(), 0.016339869, 1e-9);
        // The anchors' concrete is the wall's.
        EXPECT_TRUE(std::any_of(r.Verifiche.begin(), r.Verifiche.end(), [](const auto& x) {
            return x.Nome == "Piastra d'appoggio: Calcestruzzo: profondità di ancoraggio nel muro";
        })) << c.caso;
    }
}

// The wall's own concrete under a plate anchored to its face, M12 on 8 mm
// (figures of riferimenti/muro_pressione_locale.py): the whole plate under
// the beam's thrust, spread within the wall's thickness behind it, its top
// or its end; a shoe's pressed blocks, the worse; a column's face has no
// such row.
TEST(UdfLegnoTipi, PressioneLocaleSulMuro)
{
    const std::string nome = "Muro: pressione localizzata sotto la piastra (EN 1992-1-1 6.7)";
    const auto riga = [&](const prg::TPiastraBaseLegno& x) -> const prg::TVerifica* {
        const auto v = std::find_if(x.Verifiche.begin(), x.Verifiche.end(), [&](const auto& w) { return w.Nome == nome; });
        return v == x.Verifiche.end() ? nullptr : &*v;
    };
    prg::TDatiPiastraBaseLegno f;
    f.TipoUnione = UNI_UdfLE_16;
    f.Faccia = f.Muro = true;
    f.Portante = 3;
    f.b = 120, f.h = f.LAnima = 240, f.tAnima = 8;
    f.Nc = 300000, f.Nt = 0, f.V = 10000;
    f.fck = 25, f.Bs = 10000, f.Ls = 6000, f.hSupporto = 200;
    struct TCaso {
        const char* nome;
        double Bs, hSupporto, b;
        bool Bicchiere, FiloSuperiore;
        double B, FRd;
    };
    const TCaso casi[] = {
        {"lato del muro", 10000, 200, 120, false, false, 200, 1473333.33},
        {"testa del muro", 10000, 200, 120, false, true, 200, 906666.67},
        {"estremità del muro", 200, 3000, 120, false, false, 200, 906666.67},
        {"bicchiere", 10000, 250, 120, true, false, 216, 1744200.0},
    };
    for (const auto& c : casi) {
        auto g = f;
        g.Bs = c.Bs, g.hSupporto = c.hSupporto, g.Bicchiere = c.Bicchiere, g.FiloSuperiore = c.FiloSuperiore;
        if (c.Bicchiere)
            g.TipoUnione = UNI_UdfLE_19;
        const auto r = prg::VerificaPiastraBaseLegno(g, 12, 8);
        ASSERT_TRUE(r.Progettato) << c.nome << ": " << r.Messaggio;
        EXPECT_DOUBLE_EQ(r.B, c.B) << c.nome;
        EXPECT_DOUBLE_EQ(r.L, 320) << c.nome;
        const auto* v = riga(r);
        ASSERT_NE(v, nullptr) << c.nome;
        EXPECT_TRUE(v->Calcolata);
        EXPECT_DOUBLE_EQ(v->Sollecitazione, 300000) << c.nome;
        EXPECT_NEAR(v->Resistenza, c.FRd, 0.01) << c.nome;
    }
    EXPECT_NEAR(riga(prg::VerificaPiastraBaseLegno(f, 12, 8))->Rapporto(), 0.203620, 1e-6);
    {
        auto g = f;
        g.FiloSuperiore = true;
        EXPECT_NEAR(riga(prg::VerificaPiastraBaseLegno(g, 12, 8))->Rapporto(), 0.330882, 1e-6);
    }
    // A column's face: the column's own checks are not this row.
    {
        auto g = f;
        g.Muro = false;
        EXPECT_EQ(riga(prg::VerificaPiastraBaseLegno(g, 12, 8)), nullptr);
    }
    // The shoe's back plate on the wall's side: the seat's block (the
    // thrust's case) the worse; lifted as much at the wall's top, the
    // flaps' top ends with nothing above them.
    prg::TDatiPiastraBaseLegno s;
    s.TipoUnione = UNI_UdfLE_09;
    s.Scarpa = s.Faccia = s.Bicchiere = s.Muro = true;
    s.Portante = 3;
    s.b = 120, s.h = s.LAnima = 240, s.tAnima = 8;
    s.Nc = s.Nt = 3000, s.V = 15000, s.Leva = 70;
    s.fck = 25, s.Bs = 10000, s.Ls = 6000, s.hSupporto = 200;
    auto r = prg::VerificaPiastraBaseLegno(s, 12, 8);
    ASSERT_TRUE(r.Progettato) << r.Messaggio;
    EXPECT_NEAR(r.Alfa, 1.806451613, 1e-9);
    EXPECT_NEAR(r.c, 18.096712, 1e-6);
    const auto* v = riga(r);
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->Sollecitazione, 6280.48, 0.01);
    EXPECT_NEAR(v->Resistenza, 137601.18, 0.01);
    EXPECT_NEAR(v->Rapporto(), 0.045643, 1e-6);
    s.Vsu = 15000;
    s.FiloSuperiore = true;
    r = prg::VerificaPiastraBaseLegno(s, 12, 8);
    ASSERT_TRUE(r.Progettato) << r.Messaggio;
    v = riga(r);
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->Sollecitazione, 6486.07, 0.01);
    EXPECT_NEAR(v->Resistenza, 51876.62, 0.01);
    EXPECT_NEAR(v->Rapporto(), 0.125029, 1e-6);
    s.Muro = false;
    EXPECT_EQ(riga(prg::VerificaPiastraBaseLegno(s, 12, 8)), nullptr);
}

// Two beams of one section on one line on the two sides of a timber
// column: one plate through the column slotted into both, each beam's
// side as the slotted plate's, the column's dowels under both beams'
// forces together (figures of riferimenti/lato_supporto_legno.py and
// riferimenti/eccentricita_unioni_legno.py).
TEST(UdfLegnoTipi, TraviDaiDueLatiDellaColonna)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    // A pair meeting the column's 240 mm face (120 deep along them).
    const TPosizioneUnioneLegno* p = nullptr;
    for (const auto& x : pos) {
        prg::TDatiUnioneLegno u;
        std::string err;
        if (x.SuColonna && x.Opposta && DatiUnioneLegno(d, x, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err) &&
            u.DistanzaForza == 70) {
            p = &x;
            break;
        }
    }
    ASSERT_NE(p, nullptr);
    const auto q = std::find_if(pos.begin(), pos.end(),
                                [&](const auto& x) { return x.Nodo == p->Nodo && x.Asta == p->Opposta; });
    ASSERT_NE(q, pos.end());
    EXPECT_EQ(q->Opposta, p->Asta);
    const auto forza = [&](int32_t asta, float v) {
        auto& a = d.Asta(asta);
        auto& s = a.Noi == p->Nodo ? a.NiSoll : a.NfSoll;
        s = {};
        s.p.T13 = v;
    };
    forza(p->Asta, 2000);
    forza(p->Opposta, 1500);
    prg::TDatiUnioneLegno u, s;
    std::string err;
    ASSERT_TRUE(DatiUnioneLegno(d, *p, UNI_UdfLE_14, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    EXPECT_EQ(u.Connettore, prg::TConnettoreLegno::Spinotto);
    EXPECT_DOUBLE_EQ(u.DistanzaForza, 70);
    const auto r = ProgettaUnioneLegno(u);
    ASSERT_TRUE(r.Verificato()) << r.Messaggio;
    EXPECT_EQ(u.PerRiga, 6);
    EXPECT_EQ(u.Righe, 2);
    EXPECT_NEAR(r.FRd, 85192.00, 0.01);
    EXPECT_NEAR(r.Leva, 244, 1e-9);
    bool impossibile = true;
    ASSERT_TRUE(DatiSupportoUnioneLegno(d, *p, u, s, err, &impossibile)) << err;
    EXPECT_FALSE(impossibile);
    EXPECT_DOUBLE_EQ(s.QuotaF, 1.75);
    EXPECT_DOUBLE_EQ(s.F, 35000);
    EXPECT_NEAR(s.Alfa1, 0, 1e-9);
    EXPECT_DOUBLE_EQ(s.t1, 115);
    EXPECT_DOUBLE_EQ(s.h1, 120);
    const auto rs = ProgettaSupportoUnioneLegno(s);
    ASSERT_TRUE(rs.Verificato()) << rs.Messaggio;
    EXPECT_EQ(s.PerRiga, 5);
    EXPECT_EQ(s.Righe, 1);
    EXPECT_DOUBLE_EQ(s.Distanze.a1, 60);
    EXPECT_DOUBLE_EQ(s.Distanze.a3c, 36);
    EXPECT_NEAR(rs.FRd, 39464.17, 0.01);
    EXPECT_NEAR(rs.FbRdGruppo, 211692.31, 0.01);
    EXPECT_NEAR(rs.NtRd, 66873.60, 0.01);
    // From the other beam's place: the same column side under the same
    // two forces.
    prg::TDatiUnioneLegno u2, s2;
    ASSERT_TRUE(DatiUnioneLegno(d, *q, UNI_UdfLE_14, 0.8, prg::GammaMUnioniNtc, u2, err)) << err;
    ASSERT_TRUE(DatiSupportoUnioneLegno(d, *q, u2, s2, err)) << err;
    EXPECT_NEAR(s2.F, 35000, 1e-6);
    // One beam carrying nothing: its row leaves the column's side to the
    // other's.
    forza(p->Asta, 0);
    ASSERT_TRUE(DatiUnioneLegno(d, *p, UNI_UdfLE_14, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
    EXPECT_FALSE(DatiSupportoUnioneLegno(d, *p, u, s, err));
    EXPECT_EQ(err, "Lato del supporto non progettato: la trave " + std::to_string(p->Asta) +
                       " non porta forze; il lato della colonna è progettato con la trave " +
                       std::to_string(p->Opposta));
    // Without a beam on the other side the kind is not offered here.
    auto solo = *p;
    solo.Opposta = 0;
    solo.Tipi = {UNI_UdfLE_01, UNI_UdfLE_02};
    EXPECT_FALSE(DatiUnioneLegno(d, solo, UNI_UdfLE_14, 0.8, prg::GammaMUnioniNtc, u, err));
}

// The other joints at a column's foot: the socket on the plinth (15), and
// on the foundation beam running on under the column the plate (17), the
// angles (18) and the socket (21); each column's side laid out as the base
// plate's (riferimenti/eccentricita_unioni_legno.py), what fixes it below
// left to the engineer and said.
TEST(UdfLegnoTipi, AltreUnioniAlPiedeDellaColonna)
{
    TEdificioSuPlinto e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto plinto = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.Plinto > 0; });
    const auto trave = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.Base && x.Plinto == 0; });
    ASSERT_NE(plinto, pos.end());
    ASSERT_NE(trave, pos.end());
    ASSERT_TRUE(d.Asta(trave->Supporto).ElemTrave);
    const std::string fissaggio = "Lato del supporto non progettato: il fissaggio ";
    const std::string sotto = " alla trave in legno " + std::to_string(trave->Supporto) +
                              " sotto la colonna e le verifiche locali della trave sono da eseguire a parte";
    const struct {
        TEnumUnioni k;
        bool suPlinto, bulloni;
        int perRiga, righe;
        double a2, FRd, F90Rd, leva, FiEd, FiRd;
        std::string mancante;
    } casi[] = {
        {UNI_UdfLE_15, true, true, 1, 4, 48, 45346.86, 27761.54, 94, 12769.59, 13581.79,
         "Lato del supporto non progettato: la piastra di base del bicchiere, il suo fissaggio al plinto "
         "(ancoranti) e le verifiche locali del calcestruzzo sono da eseguire a parte"},
        {UNI_UdfLE_17, false, false, 2, 5, 36, 70993.33, 25448.08, 112, 6483.30, 6858.39,
         fissaggio + "della piastra" + sotto},
        {UNI_UdfLE_18, false, true, 1, 4, 48, 45346.86, 27761.54, 94, 12769.59, 13581.79,
         fissaggio + "delle squadrette" + sotto},
        {UNI_UdfLE_21, false, true, 1, 4, 48, 45346.86, 27761.54, 94, 12769.59, 13581.79,
         fissaggio + "del bicchiere" + sotto},
    };
    for (const auto& c : casi) {
        const auto& p = c.suPlinto ? *plinto : *trave;
        ASSERT_NE(std::find(p.Tipi.begin(), p.Tipi.end(), c.k), p.Tipi.end()) << int(c.k);
        auto& a = d.Asta(p.Asta);
        auto& s = a.Noi == p.Nodo ? a.NiSoll : a.NfSoll;
        s = {};
        s.p.T13 = 2000;
        prg::TDatiUnioneLegno u, v;
        std::string err;
        ASSERT_TRUE(DatiUnioneLegno(d, p, c.k, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        EXPECT_EQ(u.Connettore, c.bulloni ? prg::TConnettoreLegno::Bullone : prg::TConnettoreLegno::Spinotto);
        EXPECT_EQ(u.Piastra, c.bulloni ? prg::TPiastraLegno::DueEsterne : prg::TPiastraLegno::Interna);
        EXPECT_DOUBLE_EQ(u.t1, c.bulloni ? 120 : 55);
        EXPECT_DOUBLE_EQ(u.h1, 240);
        EXPECT_DOUBLE_EQ(u.DistanzaForza, GiocoUnioneLegno);
        const auto r = ProgettaUnioneLegno(u);
        ASSERT_TRUE(r.Verificato()) << int(c.k) << " " << r.Messaggio;
        EXPECT_EQ(u.PerRiga, c.perRiga) << int(c.k);
        EXPECT_EQ(u.Righe, c.righe) << int(c.k);
        EXPECT_DOUBLE_EQ(u.Distanze.a2, c.a2) << int(c.k);
        EXPECT_DOUBLE_EQ(u.Distanze.a4c, 48) << int(c.k);
        EXPECT_DOUBLE_EQ(u.he1, 192) << int(c.k);
        EXPECT_NEAR(r.FRd, c.FRd, 0.01) << int(c.k);
        EXPECT_NEAR(r.F90Rd, c.F90Rd, 0.01) << int(c.k);
        EXPECT_NEAR(r.Leva, c.leva, 1e-9) << int(c.k);
        EXPECT_NEAR(r.FiEd, c.FiEd, 0.01) << int(c.k);
        EXPECT_NEAR(r.FiRd, c.FiRd, 0.01) << int(c.k);
        EXPECT_FALSE(DatiSupportoUnioneLegno(d, p, u, v, err));
        EXPECT_EQ(err, c.mancante) << int(c.k);
        // Its outline, through the DXF check.
        const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "udf_legno_piede_colonna";
        std::filesystem::create_directories(dir);
        const auto fogli = prg::DisegnaUnioneLegno(dir / ("Tipo" + std::to_string(int(c.k))), u, r,
                                                   c.bulloni ? "bicchiere di base" : "colonna su trave");
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
        // Fixed at its foot: refused whatever the kind.
        s.n.M12 = -300;
        EXPECT_FALSE(DatiUnioneLegno(d, p, c.k, 0.8, prg::GammaMUnioniNtc, u, err));
        EXPECT_NE(err.find("è incastrata al piede nel modello (momento 0.03 kNm)"), std::string::npos) << err;
    }
    // The sockets on concrete faces: the fixing left to the engineer and
    // said (on timber ones it is designed: BicchiereSulSupportoInLegno).
    TEdificio t;
    const auto pt = PosizioniUnioniLegno(*t.d);
    const auto col = *std::find_if(pt.begin(), pt.end(), [](const auto& x) { return x.SuColonna; });
    const auto trv = *std::find_if(pt.begin(), pt.end(), [](const auto& x) { return !x.SuColonna && !x.Base; });
    for (const auto& [k, p, testo] : std::vector<std::tuple<TEnumUnioni, TPosizioneUnioneLegno, std::string>>{
             {UNI_UdfLE_19, col, "il fissaggio del bicchiere alla colonna in calcestruzzo " +
                                     std::to_string(col.Supporto) + " (ancoranti) e le verifiche locali della colonna"},
             {UNI_UdfLE_20, trv,
              "il fissaggio del bicchiere alla trave in calcestruzzo " + std::to_string(trv.Supporto) +
                  " (ancoranti) e le verifiche locali della trave"}}) {
        auto q = p;
        q.Tipi = {k};
        prg::TDatiUnioneLegno u, v;
        std::string err;
        ASSERT_TRUE(DatiUnioneLegno(*t.d, q, k, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        EXPECT_EQ(u.Connettore, prg::TConnettoreLegno::Bullone);
        EXPECT_EQ(u.Piastra, prg::TPiastraLegno::DueEsterne);
        EXPECT_DOUBLE_EQ(u.t1, 120);
        EXPECT_FALSE(DatiSupportoUnioneLegno(*t.d, q, u, v, err));
        EXPECT_EQ(err, "Lato del supporto non progettato: " + testo + " sono da eseguire a parte");
    }
}

// A beam's end shear whose sense the envelope turns (a roof's uplift)
// loads the group's lower edge in turn: laid out and checked at the loaded
// edge's least value (Table 8.5, dowels across the grain: 48, not 36), the
// column's top end above the beam's dowels in the column at a3,t (84, not
// 3 d = 36). A shear across the beam's width turning its sense loads no
// edge; a column's foot always both (figures of
// designers/riferimenti/forza_che_cambia_verso.py, unioni_legno_en1995.py).
TEST(UdfLegnoTipi, TaglioCheCambiaVerso)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto p = *std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    auto& a = d.Asta(p.Asta);
    auto& s = a.Noi == p.Nodo ? a.NiSoll : a.NfSoll;
    const auto minimi = prg::DistanzeMinimeLegno(prg::TConnettoreLegno::Spinotto, 12, 90);
    const auto colonna = prg::DistanzeMinimeLegno(prg::TConnettoreLegno::Spinotto, 12, 0);
    ASSERT_DOUBLE_EQ(minimi.a4t, 48);
    ASSERT_DOUBLE_EQ(colonna.a3t, 84);
    ASSERT_DOUBLE_EQ(colonna.a3c, 36);
    const struct {
        double pT12, nT12, pT13, nT13;
        bool due;
    } casi[] = {
        {0, 0, 2000, 0, false},
        {0, 0, 2000, -500, true},
        // Only the shear across the beam's width turns: no edge loaded.
        {1000, -1000, 2000, 0, false},
    };
    for (const auto& c : casi) {
        s.p.T12 = c.pT12, s.n.T12 = c.nT12, s.p.T13 = c.pT13, s.n.T13 = c.nT13;
        prg::TDatiUnioneLegno u, v;
        std::string err;
        ASSERT_TRUE(DatiUnioneLegno(d, p, UNI_UdfLE_01, 0.8, prg::GammaMUnioniNtc, u, err)) << err;
        EXPECT_EQ(u.BordiCaricati, c.due) << c.nT13;
        EXPECT_FALSE(u.EstremiCaricati);
        ASSERT_TRUE(DatiSupportoUnioneLegno(d, p, u, v, err)) << err;
        EXPECT_TRUE(v.BordiCaricati);
        EXPECT_EQ(v.EstremiCaricati, c.due);
        ProgettaUnioneLegno(u);
        EXPECT_EQ(u.Distanze.a4c >= minimi.a4t, c.due) << u.Distanze.a4c;
        EXPECT_NEAR(u.Distanze.a4t + (u.Righe - 1) * u.Distanze.a2 + u.Distanze.a4c, 240, 1e-9);
        const auto rs = ProgettaSupportoUnioneLegno(v);
        EXPECT_DOUBLE_EQ(v.Distanze.a3c, c.due ? colonna.a3t : colonna.a3c) << rs.Messaggio;
        if (!c.due)
            continue;
        // Typed back to one sense's least values, refused.
        auto w = u;
        w.Distanze.a4c = minimi.a4c;
        EXPECT_EQ(prg::VerificaUnioneLegno(w).Errore, prg::ERR_A4cDueVersi);
        auto x = v;
        x.Distanze.a3c = colonna.a3c;
        EXPECT_EQ(prg::VerificaUnioneLegno(x).Errore, prg::ERR_A3cDueVersi);
    }
    s.p.T12 = s.n.T12 = s.p.T13 = s.n.T13 = 0;
    // A column's foot: its shear either way.
    const auto piede = std::find_if(pos.begin(), pos.end(), [](const auto& x) {
        return x.Base && std::find(x.Tipi.begin(), x.Tipi.end(), UNI_UdfLE_17) != x.Tipi.end();
    });
    ASSERT_NE(piede, pos.end());
    prg::TDatiUnioneLegno f;
    std::string err;
    ASSERT_TRUE(DatiUnioneLegno(d, *piede, UNI_UdfLE_17, 0.8, prg::GammaMUnioniNtc, f, err)) << err;
    EXPECT_TRUE(f.BordiCaricati);
}

// The joint's service class is its members' worst (the model's raised by
// a member's own): a member in class 3 lowers the window's kmod of
// permanent actions 0.60 to 0.50 (riferimenti/classe_servizio_unioni.py);
// class 2 keeps it, as do the joints that member is not part of.
TEST(UdfLegnoTipi, ClasseDiServizioDellUnione)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    const auto p = *std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    const auto altra = *std::find_if(pos.begin(), pos.end(), [&](const auto& x) {
        return x.SuColonna && x.Asta != p.Asta && x.Supporto != p.Supporto && x.Opposta != p.Asta &&
               x.Asta != p.Opposta;
    });
    EXPECT_EQ(ClasseServizioUnioneLegno(d, p), 1);
    EXPECT_DOUBLE_EQ(KmodPermanenteLegno(1), 0.6);
    EXPECT_DOUBLE_EQ(KmodPermanenteLegno(2), 0.6);
    EXPECT_DOUBLE_EQ(KmodPermanenteLegno(3), 0.5);
    const auto& c = d.Asta(p.Supporto);
    auto& membro = e.m.GestioneAste.MutElem(c.Piano, c.NumAst).Asta;
    const struct {
        int classe, unione, altra;
        double kmod, kmodAltra, kmodMedio;
    } casi[] = {
        {2, 2, 1, 0.6, 0.6, 0.8},
        {3, 3, 1, 0.5, 0.6, 0.5},
    };
    for (const auto& k : casi) {
        membro.ClasseServizio = static_cast<uint8_t>(k.classe);
        EXPECT_EQ(ClasseServizioUnioneLegno(d, p), k.unione);
        EXPECT_EQ(ClasseServizioUnioneLegno(d, altra), k.altra);
        EXPECT_DOUBLE_EQ(KmodUnioneLegno(d, p, 0.6), k.kmod);
        EXPECT_DOUBLE_EQ(KmodUnioneLegno(d, altra, 0.6), k.kmodAltra);
        // A higher kmod given is never kept above class 3's permanent one.
        EXPECT_DOUBLE_EQ(KmodUnioneLegno(d, p, 0.8), k.kmodMedio);
        prg::TDatiUnioneLegno u;
        std::string err;
        ASSERT_TRUE(DatiUnioneLegno(d, p, UNI_UdfLE_01, KmodUnioneLegno(d, p, 0.6), prg::GammaMUnioniNtc, u, err));
        EXPECT_DOUBLE_EQ(u.kmod, k.kmod);
        EXPECT_EQ(u.ClasseServizio, k.unione);
    }
    // The model's own class counts for every joint.
    membro.ClasseServizio = 0;
    e.m.DatiGenModello.StrutturaDatiGenerali.Materiali.ClasseServizioLegno = 3;
    EXPECT_EQ(ClasseServizioUnioneLegno(d, altra), 3);
    EXPECT_DOUBLE_EQ(KmodUnioneLegno(d, altra, 0.6), 0.5);
}


// The members' ends each kind trims at the example's places, every member
// a GL24h 12 x 24 (riferimenti/estremi_tipi_legno.py): G = 10 mm clear of
// what carries the end. A beam on a column stops at the column's face
// along it (the 120 side along: 1 + 6 = 7 cm; the 240 side: 1 + 12 = 13),
// on a main beam at its side face (1 + 12 / 2 = 7); a column's foot on a
// beam half the beam's depth above the node (24 / 2 = 12), in a socket
// the gap more (13), on its own base plate the gap alone (1); the level
// beams are cut square (0 degrees), the columns not cut; a shoe's beam
// stops as the others, the purlins' bearings trim nothing. Written into the joint model at the
// node's end of each member, the other end as the model has it.
TEST(UdfLegnoTipi, EstremiDelleAsteDeiTipi)
{
    TEdificio e;
    auto& d = *e.d;
    const auto pos = PosizioniUnioniLegno(d);
    // The first beam on a column, the first across it on a column of the
    // same turn, the first on a main beam, the first column's foot.
    const auto dir = [&](int32_t a) {
        const auto& m = d.Asta(a);
        return std::array<double, 2>{d.Nodo(m.Nof).x - d.Nodo(m.Noi).x, d.Nodo(m.Nof).Y - d.Nodo(m.Noi).Y};
    };
    const auto p1 = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.SuColonna; });
    ASSERT_NE(p1, pos.end());
    const auto p2 = std::find_if(pos.begin(), pos.end(), [&](const auto& x) {
        const auto u = dir(p1->Asta), v = dir(x.Asta);
        return x.SuColonna && std::abs(u[0] * v[0] + u[1] * v[1]) < 1e-6 &&
               d.Asta(x.Supporto).RotAsse == d.Asta(p1->Supporto).RotAsse;
    });
    ASSERT_NE(p2, pos.end());
    const auto p3 = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return !x.SuColonna && !x.Base; });
    ASSERT_NE(p3, pos.end());
    const auto p4 = std::find_if(pos.begin(), pos.end(), [](const auto& x) { return x.Base; });
    ASSERT_NE(p4, pos.end());
    const struct {
        const TPosizioneUnioneLegno* p;
        TEnumUnioni k;
        float concio; // cm; < 0: nothing trimmed
        bool taglio;
    } casi[] = {
        {&*p1, UNI_UdfLE_01, 7, true},  {&*p1, UNI_UdfLE_02, 7, true},  {&*p1, UNI_UdfLE_22, 7, true},
        {&*p1, UNI_UdfLE_04, 7, true},  {&*p1, UNI_UdfLE_06, -1, false}, {&*p2, UNI_UdfLE_01, 13, true},
        {&*p2, UNI_UdfLE_02, 13, true}, {&*p2, UNI_UdfLE_04, 13, true}, {&*p3, UNI_UdfLE_03, 7, true},
        {&*p3, UNI_UdfLE_23, 7, true},  {&*p3, UNI_UdfLE_05, 7, true},  {&*p3, UNI_UdfLE_07, -1, false},
        {&*p4, UNI_UdfLE_17, 12, false}, {&*p4, UNI_UdfLE_18, 12, false}, {&*p4, UNI_UdfLE_21, 13, false},
        {&*p4, UNI_UdfLE_08, 1, false},  {&*p4, UNI_UdfLE_15, 1, false},
    };
    for (const auto& c : casi) {
        const auto& p = *c.p;
        const std::string caso = p.Identificativo + " LE " + std::to_string(DefUnione(c.k).Numero);
        // The base plate's kinds stand on concrete: their rule is the
        // foot's own, read here at a foot on a beam.
        if (c.k != UNI_UdfLE_08 && c.k != UNI_UdfLE_15)
            ASSERT_NE(std::find(p.Tipi.begin(), p.Tipi.end(), c.k), p.Tipi.end()) << caso << " non offerto";
        const auto r = EstremiUnioneLegno(d, p, c.k);
        if (c.concio < 0) {
            EXPECT_TRUE(r.empty()) << caso;
            continue;
        }
        ASSERT_EQ(r.size(), 1u) << caso;
        EXPECT_EQ(r[0].Asta, p.Asta) << caso;
        EXPECT_FLOAT_EQ(r[0].Concio, c.concio) << caso;
        EXPECT_EQ(r[0].Taglio.has_value(), c.taglio) << caso;
        if (c.taglio)
            EXPECT_FLOAT_EQ(*r[0].Taglio, 0.0f) << caso;
        // Into the joint model at the node's end, the far end untouched.
        TEdificio f;
        auto& g = *f.d;
        const auto& a0 = g.Asta(p.Asta);
        const bool inizio = a0.Noi == p.Nodo;
        const float lontano = inizio ? a0.ConFi : a0.ConIn;
        AssegnaEstremiUnioneLegno(g, p, c.k);
        const auto& a = g.Asta(p.Asta);
        EXPECT_FLOAT_EQ(inizio ? a.ConIn : a.ConFi, c.concio) << caso;
        EXPECT_FLOAT_EQ(inizio ? a.ConFi : a.ConIn, lontano) << caso;
        EXPECT_FLOAT_EQ(inizio ? a.TagliaInV : a.TagliaFiV, 0.0f) << caso;
    }
}

} // namespace udf_legno_tipi
