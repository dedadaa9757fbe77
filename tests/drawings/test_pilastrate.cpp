// The column-line drawing: stirrup zones with the joint stirrups of the
// nodes, cross-sections and the stirrup's developed length on a small line
// worked by hand; every line of the example drawn (continuity, node bands,
// bar shapes against the schedule, the schedule unchanged by the drawing,
// the DXF check). Expected values: riferimenti/pilastrate.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <tuple>
#include <vector>

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/bars/UFerriPilastrata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/joints/UVerificaNodi.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/distinte/UGraficizzazione_Tab_Pil.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace pilastrate_prova {

// Three storeys of 300 cm, 40 x 30, cover 3, stirrups of 8 mm in three
// blocks, nodes 50 deep, joint stirrups of 10 mm at 8 cm in the first two.
checks::TPilastrataDis Linea()
{
    checks::TPilastrataDis d;
    d.Filo = 1;
    d.Bbase = 40;
    d.Altezza = 900;
    for (int i = 0; i < 3; ++i) {
        checks::TPezzoPilastrata p;
        p.NumColonna = i + 1;
        p.MatCls = true;
        p.ZPiede = 300.0f * i;
        p.ZTesta = p.ZPiede + 300;
        p.Piano = static_cast<uint8_t>(i + 1);
        p.Cop = 3;
        p.Larg = 40;
        p.Prof = 30;
        p.HTravePiede = i == 0 ? 80 : 50;
        p.HTraveTesta = 50;
        p.Mat = {4500, 1.15f, 17.9f, 1.5f};
        p.Cls = "C25/30";
        p.Acciaio = p.AcciaioStaffe = "B450C";
        for (auto& s : p.Sezioni) {
            s.NumFerriA1 = 4;
            s.DiamA1 = 16;
            s.NumFerriContInf = s.NumFerriContSup = 1;
            s.DiamCont = 14;
            s.NumFerriCD = 2;
            s.DiamLaterali = 14;
        }
        if (i == 0) {
            // Two more on the faces across X at the foot: end-zone bars.
            p.Sezioni[2].NumFerriContInf = p.Sezioni[2].NumFerriContSup = 2;
            p.Sezioni[2].NumMonconiAB = 2;
            p.Sezioni[0].NumFerriContInf = p.Sezioni[0].NumFerriContSup = 2;
            p.Sezioni[1].NumFerriContInf = p.Sezioni[1].NumFerriContSup = 2;
        }
        p.Staffe.NumBlocchi = 3;
        p.Staffe.Dia = 8;
        p.Staffe.SetZona(1, 100, 600);
        p.Staffe.SetZona(2, 200, 0);
        p.Staffe.SetZona(3, 100, 600);
        d.Pil.push_back(p);
    }
    d.Nodi.assign(4, {});
    d.Nodi[0].Altezza = 80;
    for (int k = 1; k <= 3; ++k) {
        d.Nodi[static_cast<std::size_t>(k)].Altezza = 50;
        if (k < 3)
            d.Nodi[static_cast<std::size_t>(k)] = {50, true, 10, 80};
    }
    checks::GeneraFerriPilastrata(d, {});
    return d;
}

struct TDisegno {
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis{ctx, TControlloDxf(dxf)};
    int Conta(vantor::DxfTipo tipo, const std::string& layer) const
    {
        int n = 0;
        for (const auto& e : dxf.Disegno().entita)
            n += e.tipo == tipo && e.layer == layer;
        return n;
    }
    int Testi(const std::string& t) const
    {
        int n = 0;
        for (const auto& e : dxf.Disegno().entita)
            n += e.testo == t;
        return n;
    }
};

std::string L(checkdata::TGestDatLayer l) { return checkdata::NomeLivelloDisegno(l); }

float Lunghezza(const checkdata::TFerroTravata& f)
{
    float l = 0;
    for (int k = 2; k <= f.Nv; ++k) {
        const auto& a = f.Vertici[static_cast<std::size_t>(k - 1)];
        const auto& b = f.Vertici[static_cast<std::size_t>(k)];
        l += std::hypot(b.x - a.x, b.y - a.y);
    }
    return l;
}

} // namespace pilastrate_prova

using namespace pilastrate_prova;

// A zone's mark says its spacing as laid, to the hundredth: a spacing of
// 11.5 cm given in the column-line editor read "Ø8/12" (rounded to the whole
// cm, wider than the ties checked), a joint's 47 / 6 "Ø10/8".
TEST(Pilastrate, MarcaZonaStaffeColPassoComeLaStaffatura)
{
    const struct {
        float passo;
        uint8_t fi;
        const char* testo;
    } casi[] = {{10, 8, "\xC3\xB8" "8/10"},
                {11.5f, 8, "\xC3\xB8" "8/11.5"},
                {7.5f, 10, "\xC3\xB8" "10/7.5"},
                {47.0f / 6, 10, "\xC3\xB8" "10/7.83"}};
    for (const auto& c : casi) {
        checks::TZonaStaffePilastro z;
        z.Passo = c.passo;
        z.Diametro = c.fi;
        EXPECT_EQ(z.Testo(), c.testo);
    }
}

TEST(Pilastrate, ZoneStaffeConLeStaffeDelNodo)
{
    const auto d = Linea();
    struct Zona {
        float inizio, lunghezza;
        int righe;
        const char* testo;
        bool nodo;
    };
    const Zona attese[] = {
        // A zone's top line, where the next zone starts, is the next one's:
        // 60 / 10 gives 6 lines, not 7 with one drawn twice.
        {0, 60, 6, "\xC3\xB8" "8/10", false},
        {60, 130, 7, "\xC3\xB8" "8/20", false},
        {190, 60, 6, "\xC3\xB8" "8/10", false},
        {250, 47, 6, "\xC3\xB8" "10/8", true},
    };
    const auto z = CalcolaZoneStaffePilastro(d, 0);
    ASSERT_EQ(z.size(), 4u);
    for (std::size_t k = 0; k < z.size(); ++k) {
        EXPECT_NEAR(z[k].Inizio, attese[k].inizio, 1e-3) << k;
        EXPECT_NEAR(z[k].Lunghezza, attese[k].lunghezza, 1e-3) << k;
        EXPECT_EQ(z[k].Righe(), attese[k].righe) << k;
        EXPECT_EQ(z[k].Testo(), attese[k].testo) << k;
        EXPECT_EQ(z[k].Nodo, attese[k].nodo) << k;
    }
    // The last node asks for none; the lap at its floor (60-96 of the
    // storey) takes ties at 10 cm out of the middle block.
    const auto z3 = CalcolaZoneStaffePilastro(d, 2);
    ASSERT_EQ(z3.size(), 4u);
    EXPECT_TRUE(z3[1].Sovrapposizione);
    EXPECT_NEAR(z3[1].Inizio, 660, 1e-3);
    EXPECT_NEAR(z3[1].Lunghezza, 36, 1e-3);
    EXPECT_EQ(z3[1].Testo(), "\xC3\xB8" "8/10");
    EXPECT_EQ(CalcolaZoneStaffePilastro(d, 2, false).size(), 3u);
    EXPECT_NEAR(CalcolaZoneStaffePilastro(d, 1).front().Inizio, 300, 1e-3);

    TDisegno t;
    TTabellaColonnePilastrata tab;
    DisegnaPilastrata(t.dis, nubrel::TInputMovra{}, d, tab);
    // 70 of the blocks and joints, 2 more along each of the two laps; no
    // level drawn twice.
    EXPECT_EQ(t.Conta(vantor::DxfTipo::Linea, L(checkdata::GDL_LIV_STAFFE)), 74);
    EXPECT_EQ(t.Testi("\xC3\xB8" "10/8"), 2);
    EXPECT_EQ(t.Testi("47"), 2);
    EXPECT_EQ(tab.ColonnaStaffe, tab.ColonnaProspetto + 1);
    // The same line with a 24 x 20 top storey the bars below cannot be
    // cranked into: its bars on starters anchored into the storey below.
    auto r = d;
    r.Pil[2].Larg = 24;
    r.Pil[2].Prof = 20;
    checks::GeneraFerriPilastrata(r, {});
    TDisegno u;
    DisegnaPilastrata(u.dis, nubrel::TInputMovra{}, r, tab);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pilastrate";
    fs::create_directories(dir);
    ASSERT_TRUE(t.dxf.WriteDXF((dir / "zone_staffe.dxf").string(), false, 4, 12));
    ASSERT_TRUE(u.dxf.WriteDXF((dir / "richiami.dxf").string(), false, 4, 12));
    const std::vector<fs::path> fogli = {dir / "zone_staffe.dxf", dir / "richiami.dxf"};
    const auto esiti = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t i = 0; i < fogli.size(); ++i)
        if (!esiti[i].saltato) {
            EXPECT_TRUE(esiti[i].ok) << fogli[i] << "\n" << esiti[i].log;
        }
}

TEST(Pilastrate, SezioniEStaffaSviluppata)
{
    const auto d = Linea();
    const auto piede = LeggiArmaturaSezionePilastro(d, 0, 2), testa = LeggiArmaturaSezionePilastro(d, 1, 0);
    ASSERT_EQ(piede.size(), 10u);
    EXPECT_EQ(testa.size(), 10u - 2u);
    EXPECT_EQ(std::count_if(piede.begin(), piede.end(), [](const auto& b) { return b.Moncone; }), 2);
    // Every bar inside the stirrup, tangent to its inner face: its axis at
    // the cover, the stirrup and half the bar from the nearest face (4.6 for
    // the corners' Ø16, 4.5 for the faces' Ø14; riferimenti/pilastrate.py).
    for (const auto& b : piede) {
        const float faccia = std::min({b.x, 40 - b.x, b.y, 30 - b.y});
        EXPECT_NEAR(faccia, b.Diametro == 16 ? 4.6f : 4.5f, 1e-4f) << b.x << " " << b.y;
    }
    // 128.8 cut to the whole cm, as the schedule lists a hoop.
    EXPECT_FLOAT_EQ(LunghezzaStaffaPilastro(d, 0), 129.0f);

    TDisegno t;
    TTabellaColonnePilastrata tab;
    auto piu = d;
    piu.Pil[0].Sezioni[0] = piu.Pil[0].Sezioni[2]; // storey 1: foot and head alike, one section
    piu.Pil[1].Sezioni[2].NumMonconiAB = 2;         // storey 2: its foot differs, two sections
    piu.Pil[1].Sezioni[2].NumFerriContInf = piu.Pil[1].Sezioni[2].NumFerriContSup = 2;
    DisegnaPilastrata(t.dis, nubrel::TInputMovra{}, piu, tab);
    // 10 bars on storey 1, 10 + 8 on storey 2, 8 on storey 3.
    EXPECT_EQ(t.Conta(vantor::DxfTipo::Cerchio, L(checkdata::GDL_LIV_SEZIONI)), 36);
    EXPECT_EQ(t.Testi("Lt=129"), 4);
    EXPECT_EQ(t.Conta(vantor::DxfTipo::Linea, L(checkdata::GDL_LIV_SEZIONI)), 2 * (2 + 2));
    // Ties (NTC 2018, ductility class B: held bars at most 20 cm apart): 3 in
    // each section of 10 bars, 2 in each of 8; the note under each section.
    EXPECT_EQ(LegatureSezionePilastro(piu, 0, LeggiArmaturaSezionePilastro(piu, 0, 0), nubrel::TInputMovra{}).size(),
              3u);
    EXPECT_EQ(LegatureSezionePilastro(piu, 2, LeggiArmaturaSezionePilastro(piu, 2, 0), nubrel::TInputMovra{}).size(),
              2u);
    EXPECT_EQ(t.Conta(vantor::DxfTipo::Polilinea, L(checkdata::GDL_LIV_PIL_LEGATURE)), 10);
    // Storeys 1 and 2 lay the same ties at each row of their head joints'
    // ties: their three notes say so; storey 3's joint has none.
    EXPECT_EQ(t.Testi("Legature solo nelle zone dissipative di estremit\xC3\xA0"), 1);
    EXPECT_EQ(t.Testi("Legature nelle zone dissipative di estremit\xC3\xA0 e nel nodo di testa"), 3);
    // Four corner bars alone are all held: no tie, no note.
    auto angoli = piu;
    for (auto& q : angoli.Pil)
        for (auto& z : q.Sezioni) {
            z.NumFerriContInf = z.NumFerriContSup = z.NumFerriCD = 0;
            z.NumMonconiAB = 0;
        }
    EXPECT_TRUE(
        LegatureSezionePilastro(angoli, 0, LeggiArmaturaSezionePilastro(angoli, 0, 0), nubrel::TInputMovra{}).empty());
}

// A circular piece's ring in its section, on its centre line with its
// outer face at the cover, and beside it with the length the schedule
// lists by the ring rule: 40 cm, cover 3, Ø8: radius 16.6, 2π 16.6 + 2 x
// 8 = 120 cm (riferimenti/pilastrate.py; before no ring was drawn).
TEST(Pilastrate, AnelloDelPilastroCircolare)
{
    auto d = Linea();
    for (auto& p : d.Pil) {
        p.Forma = 'C';
        p.Prof = 40;
    }
    EXPECT_FLOAT_EQ(LunghezzaStaffaPilastro(d, 0), 120.0f);
    TDisegno t;
    TTabellaColonnePilastrata tab;
    DisegnaPilastrata(t.dis, nubrel::TInputMovra{}, d, tab);
    int anelli = 0;
    for (const auto& e : t.dxf.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Cerchio && e.layer == L(checkdata::GDL_LIV_STAFFE)) {
            EXPECT_NEAR(e.raggio, 16.6, 1e-4);
            ++anelli;
        }
    // Storey 1's two sections (its foot with end-zone bars), one of each
    // other storey: each ring in place and beside.
    EXPECT_EQ(anelli, 2 * 4);
    EXPECT_EQ(t.Testi("Lt=120"), 4);
    EXPECT_TRUE(LegatureZoneCritichePilastro(d, 0, nubrel::TInputMovra{}).empty());
}

// The code's cross-ties the sections draw, as the schedule counts them
// (riferimenti/pilastrate.py): only in the critical zones, the foot and
// head blocks of 6 rows each (7 the line's top block: a block's top row,
// where the next zone starts, is that zone's), one set at every row, each
// tie by its one length, 43 cm across the 30 and 53 across the 40 (before:
// in no schedule and no bill); and at each row of the joint ties. None for
// an existing piece, drawn with the ties it has.
TEST(Pilastrate, LegatureDelCodiceNelleZoneCritiche)
{
    auto piu = Linea();
    piu.Pil[0].Sezioni[0] = piu.Pil[0].Sezioni[2];
    piu.Pil[1].Sezioni[2].NumMonconiAB = 2;
    piu.Pil[1].Sezioni[2].NumFerriContInf = piu.Pil[1].Sezioni[2].NumFerriContSup = 2;
    const std::array<std::pair<int, int>, 3> attese = {{{24, 12}, {18, 12}, {13, 13}}};
    // And the same ties round the head's bars at each of the 6 rows of the
    // 10 mm joint ties of storeys 1 and 2 (riferimenti/
    // pilastrate_nodi_confinati.py): 47 and 57 cm long (before: none, the
    // joint billed with the hoops alone).
    const std::array<std::pair<int, int>, 3> nodo = {{{12, 6}, {6, 6}, {0, 0}}};
    for (int i = 0; i < 3; ++i) {
        int corte = 0, lunghe = 0, corteNodo = 0, lungheNodo = 0;
        for (const auto& l : checks::LegatureZoneCritichePilastro(piu, i, nubrel::TInputMovra{})) {
            const double gamba = std::hypot(l.B.X - l.A.X, l.B.Y - l.A.Y);
            EXPECT_NEAR(gamba, l.Lunghezza == 43 || l.Lunghezza == 47 ? 210 : 310, 0.05) << l.Lunghezza;
            if (l.Diametro == 8 && l.Lunghezza == 43)
                corte += l.Numero;
            else if (l.Diametro == 8 && l.Lunghezza == 53)
                lunghe += l.Numero;
            else if (l.Diametro == 10 && l.Lunghezza == 47)
                corteNodo += l.Numero;
            else if (l.Diametro == 10 && l.Lunghezza == 57)
                lungheNodo += l.Numero;
            else
                ADD_FAILURE() << "legatura di " << int(l.Diametro) << " lunga " << l.Lunghezza;
        }
        EXPECT_EQ(corte, attese[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(lunghe, attese[static_cast<std::size_t>(i)].second) << i;
        EXPECT_EQ(corteNodo, nodo[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(lungheNodo, nodo[static_cast<std::size_t>(i)].second) << i;
    }
    auto esistente = piu;
    esistente.Pil[0].Esistente = true;
    EXPECT_TRUE(checks::LegatureZoneCritichePilastro(esistente, 0, nubrel::TInputMovra{}).empty());
    EXPECT_TRUE(LegatureSezionePilastro(esistente, 0, LeggiArmaturaSezionePilastro(esistente, 0, 0),
                                        nubrel::TInputMovra{})
                    .empty());
}

// The ties through a joint: those its check asks for, by the code (NTC
// 2018 checks confined joints too and draws their ties; NTC 2008 waives a
// confined joint's; the Eurocode check leaves it out), and, under the
// Eurocodes, a joint its beams confine on four sides by the detailing:
// twice the closer critical-zone spacing of the two pieces, 150 mm at most,
// of the thicker ties (riferimenti/pilastrate_nodi_confinati.py; before,
// such a joint had no tie on the sheet nor in the bill). Each joint row
// also holds the head's cross-ties; the sheet passes the DXF check.
TEST(Pilastrate, StaffeDeiNodiConfinati)
{
    using N = vantor::TNormativa;
    struct CasoRecord {
        N norma;
        bool confinato, eseguita, attese;
    };
    const CasoRecord record[] = {
        {N::DM2018, false, true, true}, {N::DM2018, true, true, true},      {N::DM2008, true, true, false},
        {N::DM2008, false, true, true}, {N::Eurocodici, true, false, false}, {N::Eurocodici, false, true, true},
        {N::DM2018, false, false, false}, {N::Eurocodici, true, true, true},
    };
    for (const auto& c : record) {
        checkdata::TNodoStru n;
        n.Confinato = c.confinato;
        n.Confinamento_Slu.Confinato = c.confinato;
        n.Confinamento_Slu.Eseguita = c.eseguita;
        n.Confinamento_Slu.Arm.fi = 10;
        n.Confinamento_Slu.Arm.Inter = 80;
        uint8_t fi = 0;
        float passo = 0;
        EXPECT_EQ(checks::StaffeNodoDaVerifica(n, c.norma, fi, passo), c.attese)
            << static_cast<int>(c.norma) << c.confinato << c.eseguita;
        EXPECT_EQ(fi, c.attese ? 10 : 0);
        EXPECT_EQ(passo, c.attese ? 80.0f : 0.0f);
    }

    // The drawing's line, its nodes confined and without the check's ties.
    auto base = Linea();
    for (std::size_t k = 1; k <= 3; ++k) {
        base.Nodi[k] = {};
        base.Nodi[k].Altezza = 50;
        base.Nodi[k].Confinato = true;
    }
    for (auto& p : base.Pil)
        p.ClasseDettagli = 'B';
    base.Pil[0].Staffe.SetZona(1, 70, 600);
    base.Pil[1].Staffe.Dia = 10;
    base.Pil[1].Staffe.SetZona(3, 60, 600);
    base.Pil[1].Staffe.SetZona(1, 90, 600);
    base.Pil[2].Staffe.SetZona(3, 100, 600);
    base.Pil[2].Staffe.SetZona(1, 80, 600);
    struct TNodo {
        uint8_t fi;
        float passo; // mm, 0 none
    };
    struct CasoLinea {
        const char* nome;
        N norma;
        std::function<void(checks::TPilastrataDis&)> cambia;
        std::array<TNodo, 3> nodi;
    };
    const CasoLinea casi[] = {
        {"Eurocode", N::Eurocodici, [](checks::TPilastrataDis&) {}, {{{10, 120}, {10, 150}, {8, 150}}}},
        {"storey 3 not bound", N::Eurocodici, [](checks::TPilastrataDis& d) { d.Pil[2].ClasseDettagli = 0; },
         {{{10, 120}, {10, 150}, {0, 0}}}},
        {"node 1 not confined", N::Eurocodici, [](checks::TPilastrataDis& d) { d.Nodi[1].Confinato = false; },
         {{{0, 0}, {10, 150}, {8, 150}}}},
        {"NTC 2018: the check's ties alone", N::DM2018, [](checks::TPilastrataDis&) {}, {{{0, 0}, {0, 0}, {0, 0}}}},
        {"NTC 2008", N::DM2008, [](checks::TPilastrataDis&) {}, {{{0, 0}, {0, 0}, {0, 0}}}},
        {"no seismic detailing", N::Eurocodici,
         [](checks::TPilastrataDis& d) {
             for (auto& p : d.Pil)
                 p.ClasseDettagli = 0;
         },
         {{{0, 0}, {0, 0}, {0, 0}}}},
    };
    for (const auto& c : casi) {
        auto d = base;
        c.cambia(d);
        checks::StaffeNodiConfinatiPilastrata(d, c.norma);
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& n = d.Nodi[k + 1];
            const auto& a = c.nodi[k];
            EXPECT_EQ(n.StaffeNodo, a.passo > 0) << c.nome << " node " << k + 1;
            EXPECT_EQ(n.DiamStaffeNodo, a.fi) << c.nome << " node " << k + 1;
            EXPECT_FLOAT_EQ(n.PassoStaffeNodo, a.passo) << c.nome << " node " << k + 1;
        }
    }

    auto d = base;
    checks::StaffeNodiConfinatiPilastrata(d, N::Eurocodici);
    const char* testi[] = {"\xC3\xB8" "10/12", "\xC3\xB8" "10/15", "\xC3\xB8" "8/15"};
    for (int i = 0; i < 3; ++i) {
        const auto z = CalcolaZoneStaffePilastro(d, i);
        ASSERT_FALSE(z.empty()) << i;
        EXPECT_TRUE(z.back().Nodo) << i;
        EXPECT_NEAR(z.back().Lunghezza, 47, 1e-3) << i;
        EXPECT_EQ(z.back().Righe(), 4) << i;
        EXPECT_EQ(z.back().Testo(), testi[i]) << i;
        const auto r = checks::RigheStaffePilastro(d, i);
        EXPECT_EQ(r.RigheNodo, 4) << i;
    }
    // Storey 1's 4 joint rows: 8 ties across the 30 and 4 across the 40, of 10 mm.
    int corte = 0, lunghe = 0;
    for (const auto& l : checks::LegatureZoneCritichePilastro(d, 0, nubrel::TInputMovra{}))
        if (l.Diametro == 10 && l.Lunghezza == 47)
            corte += l.Numero;
        else if (l.Diametro == 10)
            lunghe += l.Numero;
    EXPECT_EQ(corte, 8);
    EXPECT_EQ(lunghe, 4);

    TDisegno t;
    TTabellaColonnePilastrata tab;
    DisegnaPilastrata(t.dis, nubrel::TInputMovra{}, d, tab);
    for (const char* m : testi)
        EXPECT_EQ(t.Testi(m), 1) << m;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pilastrate";
    fs::create_directories(dir);
    ASSERT_TRUE(t.dxf.WriteDXF((dir / "nodi_confinati.dxf").string(), false, 4, 12));
    const auto esiti = controllo_dxf::ControllaTutti({dir / "nodi_confinati.dxf"});
    if (!esiti[0].saltato) {
        EXPECT_TRUE(esiti[0].ok) << esiti[0].log;
    }
}

// High ductility under the Eurocodes checks a confined joint too (before,
// the check left it out and the line laid the detailing's ties,
// twice the critical zone's spacing): the line lays the hoops the check
// designed, and its rows give the steel the joint asks for
// (riferimenti/nodi_alta_duttilita.py: 10/60 against 10.106 cm², the
// joint zone of 47 cm holding 8 rows of 2 legs, 12.566 cm²).
TEST(Pilastrate, StaffeDelNodoAltaDuttilita)
{
    const checks::TTraveNodoNuovo T{true, 30, 50, 4, 0.6e6, 1.0e6, 0};
    checks::TNodoNuovoIn in;
    in.Norma = vantor::TNormativa::Eurocodici, in.Classe = 1, in.Confinato = true;
    in.Lx = in.Ly = 40, in.CopPil = 4;
    in.fck = 250, in.fcd = 0.85 * 250 / 1.5, in.fywd = 4500 / 1.15;
    in.fctd = 0.7 * 0.30 * std::pow(25.0, 2.0 / 3.0) * 10 / 1.5;
    in.NMaxCompr = 60000, in.NMinCompr = 40000;
    in.DiamIniziale = 8, in.DiamMax = 12, in.PassoIniziale = 100, in.PassoMin = 50, in.PassoStep = 10;
    // The column's intermediate bars through the joint (4 of 16 mm on the
    // faces along X, 4 of 14 along Y): without them the joint would not pass.
    in.AsvX = 4 * std::numbers::pi * 1.6 * 1.6 / 4, in.AsvY = 4 * std::numbers::pi * 1.4 * 1.4 / 4;
    in.X = {T, T}, in.Y = {T, T};
    const auto o = checks::VerificaNodoNuovo(in);
    ASSERT_TRUE(o.Verificata());
    checkdata::TNodoStru rec;
    rec.Confinato = true;
    rec.Confinamento_Slu.Confinato = true;
    rec.Confinamento_Slu.Eseguita = true;
    rec.Confinamento_Slu.Arm.fi = static_cast<uint8_t>(o.Diametro);
    rec.Confinamento_Slu.Arm.Inter = static_cast<float>(o.Passo);
    uint8_t fi = 0;
    float passo = 0;
    ASSERT_TRUE(checks::StaffeNodoDaVerifica(rec, vantor::TNormativa::Eurocodici, fi, passo));

    auto d = Linea();
    for (auto& p : d.Pil)
        p.ClasseDettagli = 'A';
    for (std::size_t k = 1; k <= 3; ++k) {
        d.Nodi[k] = {};
        d.Nodi[k].Altezza = 50;
        d.Nodi[k].Confinato = true;
    }
    d.Nodi[1].StaffeNodo = true, d.Nodi[1].DiamStaffeNodo = fi, d.Nodi[1].PassoStaffeNodo = passo;
    checks::StaffeNodiConfinatiPilastrata(d, vantor::TNormativa::Eurocodici);
    EXPECT_EQ(d.Nodi[1].DiamStaffeNodo, 10);
    EXPECT_FLOAT_EQ(d.Nodi[1].PassoStaffeNodo, 60);
    const auto z = CalcolaZoneStaffePilastro(d, 0);
    ASSERT_FALSE(z.empty());
    ASSERT_TRUE(z.back().Nodo);
    EXPECT_EQ(z.back().Righe(), 8);
    EXPECT_EQ(z.back().Testo(), "\xC3\xB8" "10/6");
    const double fornita = z.back().Righe() * 2 * std::numbers::pi * 10 * 10 / 400.0;
    EXPECT_NEAR(fornita, 12.566, 1e-3);
    EXPECT_GE(fornita, o.X.AshRichiesta);
    EXPECT_GE(fornita, o.Y.AshRichiesta);
    EXPECT_NEAR(o.X.AshRichiesta, 10.10601, 1e-4);
}

// The legs the joint's check designed, laid at every row of its ties
// (riferimenti/pilastrate_bracci_nodo.py). Under the Eurocodes the code's
// spacing asks no cross-tie of the 40 x 30 fixture: a row is the hoop
// alone, 2 legs each way; a joint designed with 3 legs parallel to x and 4
// parallel to y gets one tie across the 40 between the two Ø14 of the side
// faces and two across the 30 between the Ø14 of the faces across x, as
// many as there are bars to hold them (asked 6: still 2). Under NTC 2018 the
// code's cross-ties already give those legs: none more. Storey 1's 6 joint
// rows bill 6 ties of 57 cm and 12 of 47; the sheet writes the zone with
// them; a foot joint where no concrete column stands below is drawn 72 cm
// down into its 80 cm node at 8 cm (9 rows) and billed. Before, the joint
// was drawn and billed with the hoop's 2 legs though its check had counted
// on 3 and 4, and a foot joint listed on the card was never drawn.
TEST(Pilastrate, BracciDelNodoProgettatiInDisegnoEInDistinta)
{
    nubrel::TInputMovra ec;
    ec.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = vantor::TNormativa::Eurocodici;
    const nubrel::TInputMovra ntc{};
    struct TCaso {
        int pezzo, bx, by;
        bool eurocodici;
        int lungoX, lungoY; // ties added parallel to x and to y
    };
    const TCaso casi[] = {{0, 3, 4, true, 1, 2}, {0, 2, 2, true, 0, 0}, {0, 3, 6, true, 1, 2},
                          {1, 3, 3, true, 1, 1}, {0, 3, 4, false, 0, 0}, {0, 0, 0, true, 0, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pezzo * 1000 + c.bx * 100 + c.by * 10 + c.eurocodici);
        auto d = Linea();
        auto& n = d.Nodi[static_cast<std::size_t>(c.pezzo) + 1];
        n.BracciNodoX = c.bx, n.BracciNodoY = c.by;
        const auto barre = LeggiArmaturaSezionePilastro(d, c.pezzo, 0);
        int x = 0, y = 0;
        for (const auto& l : checks::LegatureNodoPilastro(d, c.pezzo, barre, c.eurocodici ? ec : ntc)) {
            const auto& a = barre.at(static_cast<std::size_t>(l.TonIn));
            const auto& b = barre.at(static_cast<std::size_t>(l.TonFi));
            if (std::fabs(a.y - b.y) < 0.5f) {
                ++x;
                EXPECT_NEAR(std::fabs(b.x - a.x), 31, 1e-3);
            } else {
                ++y;
                EXPECT_NEAR(std::fabs(b.y - a.y), 21, 1e-3);
                EXPECT_NEAR(a.x, b.x, 1e-3);
            }
        }
        EXPECT_EQ(x, c.lungoX);
        EXPECT_EQ(y, c.lungoY);
    }

    auto d = Linea();
    d.Nodi[1].BracciNodoX = 3, d.Nodi[1].BracciNodoY = 4;
    int lunghe = 0, corte = 0;
    for (const auto& l : checks::LegatureZoneCritichePilastro(d, 0, ec)) {
        ASSERT_EQ(l.Diametro, 10) << l.Lunghezza;
        (l.Lunghezza == 57 ? lunghe : corte) += l.Numero;
        EXPECT_TRUE(l.Lunghezza == 57 || l.Lunghezza == 47) << l.Lunghezza;
    }
    EXPECT_EQ(lunghe, 6);
    EXPECT_EQ(corte, 12);
    EXPECT_EQ(checks::RigheStaffePilastro(d, 0).RigheNodo, 6);

    // The foot joint of a piece with no concrete column below.
    d.Nodi[0].StaffeNodo = true, d.Nodi[0].DiamStaffeNodo = 10, d.Nodi[0].PassoStaffeNodo = 80;
    auto senza = d;
    d.Nodi[0].StaffePilSup = true;
    const auto z = CalcolaZoneStaffePilastro(d, 0);
    ASSERT_FALSE(z.empty());
    EXPECT_TRUE(z.front().Nodo && z.front().Piede);
    EXPECT_NEAR(z.front().Inizio, -72, 1e-3);
    EXPECT_NEAR(z.front().Lunghezza, 72, 1e-3);
    EXPECT_EQ(z.front().Righe(), 9);
    const auto r = checks::RigheStaffePilastro(d, 0);
    EXPECT_EQ(r.RighePiede, 9);
    EXPECT_EQ(r.DiamPiede, 10);
    EXPECT_EQ(checks::RigheStaffePilastro(senza, 0).RighePiede, 0);
    EXPECT_FALSE(CalcolaZoneStaffePilastro(senza, 0).front().Piede);

    TDisegno t;
    TTabellaColonnePilastrata tab;
    DisegnaPilastrata(t.dis, ec, d, tab);
    EXPECT_EQ(t.Testi("\xC3\xB8" "10/8 + 3 legature"), 1);
    EXPECT_EQ(t.Testi("\xC3\xB8" "10/8"), 2); // the foot joint and node 2
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pilastrate";
    fs::create_directories(dir);
    ASSERT_TRUE(t.dxf.WriteDXF((dir / "bracci_nodo.dxf").string(), false, 4, 12));
    // Under NTC 2018 each section's note says which joints hold the code's
    // cross-ties too: storey 1 both (one section), storey 2 its head, storey 3
    // none.
    auto uno = d;
    uno.Pil[0].Sezioni[0] = uno.Pil[0].Sezioni[1] = uno.Pil[0].Sezioni[2];
    TDisegno n;
    TTabellaColonnePilastrata tn;
    DisegnaPilastrata(n.dis, ntc, uno, tn);
    const std::string zone = "nelle zone dissipative di estremit\xC3\xA0";
    EXPECT_EQ(n.Testi("Legature " + zone + " e nei nodi di piede e di testa"), 1);
    EXPECT_EQ(n.Testi("Legature " + zone + " e nel nodo di testa"), 1);
    EXPECT_EQ(n.Testi("Legature solo " + zone), 1);
    ASSERT_TRUE(n.dxf.WriteDXF((dir / "bracci_nodo_ntc.dxf").string(), false, 4, 12));
    const auto esiti = controllo_dxf::ControllaTutti({dir / "bracci_nodo.dxf", dir / "bracci_nodo_ntc.dxf"});
    for (const auto& e : esiti)
        if (!e.saltato) {
            EXPECT_TRUE(e.ok) << e.log;
        }
}

// A storey whose clear height of 250 cm cannot hold its two critical
// zones and the 96 cm lap of its 16 mm bars keeps the lap at its floor: the
// sheet says so under the drawing (riferimenti/pilastrate_note_zona_critica.py;
// before, nothing told the site the lap stood in the critical zone).
TEST(Pilastrate, NotaSovrapposizioneInZonaCritica)
{
    struct Caso {
        float lcr;
        bool nota;
        float l;
    };
    const Caso casi[] = {{80, true, 256}, {70, false, 236}};
    for (const auto& c : casi) {
        auto d = Linea();
        d.Pil[1].ZonaCritica = c.lcr;
        checks::GeneraFerriPilastrata(d, {});
        const auto v = checks::SovrapposizioniInZonaCritica(d);
        ASSERT_EQ(v.size(), c.nota ? 1u : 0u) << c.lcr;
        const std::string t = "Piano 2: sovrapposizione in zona critica (luce netta 250 < 2 lcr + l0 = " +
                              std::to_string(static_cast<int>(c.l)) + " cm)";
        if (c.nota) {
            EXPECT_EQ(v[0].Pezzo, 1);
            EXPECT_NEAR(v[0].Netta, 250, 1e-3);
            EXPECT_NEAR(v[0].ZonaCritica, c.lcr, 1e-3);
            EXPECT_NEAR(v[0].Lap, 96, 1e-3);
            EXPECT_NEAR(2 * v[0].ZonaCritica + v[0].Lap, c.l, 1e-3);
        }
        TDisegno g;
        TTabellaColonnePilastrata tab;
        DisegnaPilastrata(g.dis, nubrel::TInputMovra{}, d, tab);
        EXPECT_EQ(g.Testi(t), c.nota ? 1 : 0) << t;
        if (!c.nota)
            continue;
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pilastrate";
        fs::create_directories(dir);
        ASSERT_TRUE(g.dxf.WriteDXF((dir / "nota_zona_critica.dxf").string(), false, 4, 12));
        const auto esiti = controllo_dxf::ControllaTutti({dir / "nota_zona_critica.dxf"});
        if (!esiti[0].saltato) {
            EXPECT_TRUE(esiti[0].ok) << esiti[0].log;
        }
    }
}

// The storey levels on the dimension column: 0, 300, 600 and 900 each
// written once (a piece's foot is the head of the one below: the level
// "300" was written twice, one text over the other).
TEST(Pilastrate, LivelliScrittiUnaVolta)
{
    const auto d = Linea();
    TDisegno t;
    TTabellaColonnePilastrata tab;
    DisegnaPilastrata(t.dis, nubrel::TInputMovra{}, d, tab);
    for (const char* z : {"0", "300", "600", "900"}) {
        int n = 0;
        for (const auto& e : t.dxf.Disegno().entita)
            n += e.tipo == vantor::DxfTipo::Testo && e.layer == L(checkdata::GDL_LIV_QUOTE) && e.testo == z;
        EXPECT_EQ(n, 1) << z;
    }
}

// The top storey composite (an HEB 200 in the 40 x 30 concrete, 4Ø16 at
// 4 cm from the faces): one section at mid-height with the profile about
// the centre and the check's bars; no plain bars of its own.
TEST(Pilastrate, SezioneComposta)
{
    auto d = Linea();
    auto& p = d.Pil[2];
    p.MatCls = false;
    p.Composta = true;
    p.Profilo = {20, 20, 0.9f, 1.5f, {{-16, -11, 16}, {16, -11, 16}, {16, 11, 16}, {-16, 11, 16}}, 355};
    // Its materials box as its section type and its check give them: the
    // type's concrete, the storey's bar steel, the profile's fy of the input.
    nubrel::TInputMovra modello;
    modello.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    modello.EditorMateriali.AcciaioArm(1) = vantor2::AcciaioB450C();
    vantor2::TSezione ts;
    ts.Forma = 'K';
    ts.D[1] = 40;
    ts.D[2] = 30;
    ts.NumMateriale = 1;
    ts.NumMateriale2 = 1;
    p.Tipologia = modello.EditorTipologie.Aggiungi(ts);
    MaterialiCompostaPilastrata(modello, p);
    std::string cls, acc;
    checkdata::DescrizioneCalcestruzzo(modello, 1, cls);
    checkdata::DescrizioneAcciaioArmatura(modello, 1, acc);
    EXPECT_EQ(p.Cls, cls);
    EXPECT_EQ(p.Acciaio, acc);
    TDisegno t;
    TTabellaColonnePilastrata tab;
    DisegnaPilastrata(t.dis, nubrel::TInputMovra{}, d, tab);
    EXPECT_EQ(t.Testi("Profilo: h=20.0 b=20.0 tw=0.9 tf=1.5"), 1);
    // Every piece its own box (the plain ones as before).
    int stessoCls = 0, stessoAcc = 0;
    for (const auto& q : d.Pil) {
        stessoCls += q.Cls == cls;
        stessoAcc += q.Acciaio == acc && (q.Composta || q.AcciaioStaffe.empty() || q.AcciaioStaffe == q.Acciaio);
    }
    EXPECT_EQ(t.Testi("Cls =" + cls), stessoCls);
    EXPECT_EQ(t.Testi("Acciaio =" + acc), stessoAcc);
    EXPECT_EQ(t.Testi("Profilo: fy=355 N/mmq"), 1);
    const std::string sez = L(checkdata::GDL_LIV_SEZIONI);
    const vantor::DxfEntita* profilo = nullptr;
    const vantor::DxfEntita* contorno = nullptr;
    std::vector<const vantor::DxfEntita*> barre;
    // The composite piece's outline: the 4-corner polyline around the profile.
    for (const auto& e : t.dxf.Disegno().entita)
        if (e.layer == sez && e.tipo == vantor::DxfTipo::Polilinea && e.punti.size() == 12)
            profilo = &e;
    ASSERT_NE(profilo, nullptr);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& q : profilo->punti) {
        x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X);
        y0 = std::min<double>(y0, q.Y), y1 = std::max<double>(y1, q.Y);
    }
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    for (const auto& e : t.dxf.Disegno().entita)
        if (e.layer == sez && e.tipo == vantor::DxfTipo::Polilinea && e.punti.size() == 4) {
            double a0 = 1e9, a1 = -1e9, b0 = 1e9, b1 = -1e9;
            for (const auto& q : e.punti) {
                a0 = std::min<double>(a0, q.X), a1 = std::max<double>(a1, q.X);
                b0 = std::min<double>(b0, q.Y), b1 = std::max<double>(b1, q.Y);
            }
            if (std::abs((a0 + a1) / 2 - cx) < 1e-3 && std::abs((b0 + b1) / 2 - cy) < 1e-3)
                contorno = &e;
        }
    ASSERT_NE(contorno, nullptr);
    const double B = std::abs(contorno->punti[1].X - contorno->punti[0].X);
    EXPECT_NEAR((x1 - x0) / B, 0.5, 1e-4);
    EXPECT_NEAR((y1 - y0) / B, 0.5, 1e-4);
    for (const auto& e : t.dxf.Disegno().entita)
        if (e.layer == sez && e.tipo == vantor::DxfTipo::Cerchio && std::abs(e.punti[0].X - cx) < B &&
            std::abs(e.punti[0].Y - cy) < B)
            barre.push_back(&e);
    ASSERT_EQ(barre.size(), 4u);
    EXPECT_NEAR((barre[0]->punti[0].X - cx) / B, -0.4, 1e-4);
    EXPECT_NEAR((barre[0]->punti[0].Y - cy) / B, -0.275, 1e-4);
    // Without a profile in the check input: the outline and a note.
    auto n = d;
    n.Pil[2].Profilo = {};
    TDisegno u;
    DisegnaPilastrata(u.dis, nubrel::TInputMovra{}, n, tab);
    EXPECT_EQ(u.Testi("Profilo in acciaio non dato"), 1);
    // Round (D2 0), a filled CHS 219.1 x 8: the circle (before a square of
    // its diameter) and the tube's inner face, its wall named in place of
    // the missing profile.
    auto o = d;
    o.Pil[2].Larg = 21.91f;
    o.Pil[2].Prof = 0;
    o.Pil[2].Profilo = {0, 0, 0, 0, {}, 355, 0.8f};
    TDisegno v;
    DisegnaPilastrata(v.dis, nubrel::TInputMovra{}, o, tab);
    EXPECT_EQ(v.Testi("Profilo in acciaio non dato"), 0);
    EXPECT_EQ(v.Testi("Tubo: sp. 0.8"), 1);
    std::vector<double> cerchi;
    int quadri = 0;
    for (const auto& e : v.dxf.Disegno().entita)
        if (e.layer == sez && e.tipo == vantor::DxfTipo::Cerchio && e.raggio > 5)
            cerchi.push_back(e.raggio);
        else if (e.layer == sez && e.tipo == vantor::DxfTipo::Polilinea && e.punti.size() == 4 &&
                 std::abs(std::abs(e.punti[1].X - e.punti[0].X) - 21.91) < 1e-3)
            ++quadri;
    std::sort(cerchi.begin(), cerchi.end());
    ASSERT_EQ(cerchi.size(), 2u);
    EXPECT_NEAR(cerchi[0], 10.155, 1e-4);
    EXPECT_NEAR(cerchi[1], 10.955, 1e-4);
    EXPECT_EQ(quadri, 0);
    // Its diameter as the catalogue gives it, 219.1 mm (before, "22").
    const auto quote = [](const TDisegno& x, const std::string& testo) {
        return std::count_if(x.dxf.Disegno().entita.begin(), x.dxf.Disegno().entita.end(),
                             [&](const vantor::DxfEntita& e) { return e.tipo == vantor::DxfTipo::Quota && e.testo == testo; });
    };
    EXPECT_EQ(quote(v, "21.91"), 1);
    EXPECT_EQ(quote(v, "22"), 0);
    // The profile's 20 x 20 in the steel's figures.
    EXPECT_EQ(quote(t, "20.0"), 2);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pilastrate";
    fs::create_directories(dir);
    ASSERT_TRUE(t.dxf.WriteDXF((dir / "composta.dxf").string(), false, 4, 12));
    ASSERT_TRUE(v.dxf.WriteDXF((dir / "composta_tubo.dxf").string(), false, 4, 12));
    for (const char* f : {"composta.dxf", "composta_tubo.dxf"}) {
        const auto esito = controllo_dxf::Controlla(dir / f);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << f << "\n" << esito.log;
        }
    }
}

// Steel sizes on the composite sections: to the tenth of a cm, to the
// hundredth where the catalogue's size has a tenth of a mm (CHS 219.1,
// 406.4, 168.3 of data/steel_profiles_CHS.csv), a float's noise dropped.
TEST(Pilastrate, MisureDellAcciaio)
{
    const std::pair<float, const char*> casi[] = {{21.91f, "21.91"}, {40.64f, "40.64"}, {16.83f, "16.83"},
                                                  {20.0f, "20.0"},   {13.5f, "13.5"},   {0.8f, "0.8"},
                                                  {30.0f, "30.0"}};
    for (const auto& [v, t] : casi)
        EXPECT_EQ(TestoMisuraAcciaio(v), t) << v;
}

TEST(Pilastrate, MaterialiRegolaDiAncoraggioEInterruzione)
{
    auto d = Linea();
    TDisegno t;
    TTabellaColonnePilastrata tab;
    DisegnaPilastrata(t.dis, nubrel::TInputMovra{}, d, tab);
    EXPECT_EQ(t.Testi("Pilastrata 1"), 1);
    EXPECT_EQ(t.Testi("Cls =C25/30"), 3);
    EXPECT_EQ(t.Testi("Ancoraggi = max(40\xC3\xB8; lbd NTC 2018 4.1.2.1.1.4)"), 3);
    EXPECT_EQ(t.Testi("Pilastrata interrotta: piano senza pilastro"), 0);
    // Three storey axes, none at the top.
    EXPECT_EQ(t.Conta(vantor::DxfTipo::Linea, L(checkdata::GDL_LIV_ASSI)), 3);
    // No beam at the sides: the elevation 100 after the levels, the stirrups
    // at its width.
    const int e = tab.IndiceColonnaProspetto();
    EXPECT_NEAR(tab.AscissaPilastrataDisegnata(e) - tab.AscissaPilastrataDisegnata(e - 1), 100, 1e-3);
    EXPECT_NEAR(tab.AscissaPilastrataDisegnata(e + 1) - tab.AscissaPilastrataDisegnata(e), 40, 1e-3);
    const int contorni = t.Conta(vantor::DxfTipo::Linea, L(checkdata::GDL_LIV_CONTORNI));

    // A concrete beam 50 deep on the left of the first floor, a steel one 40
    // deep on the right of the second: 80 more on each side, two stub lines
    // each, the steel one closed by the column face, two depth dimensions.
    {
        auto b = d;
        b.Nodi[1].HSinistra = 50;
        b.Nodi[1].ClsSinistra = true;
        b.Nodi[2].HDestra = 40;
        TDisegno v;
        DisegnaPilastrata(v.dis, nubrel::TInputMovra{}, b, tab);
        EXPECT_NEAR(tab.AscissaPilastrataDisegnata(e) - tab.AscissaPilastrataDisegnata(e - 1), 180, 1e-3);
        EXPECT_NEAR(tab.AscissaPilastrataDisegnata(e + 1) - tab.AscissaPilastrataDisegnata(e), 120, 1e-3);
        EXPECT_EQ(v.Conta(vantor::DxfTipo::Linea, L(checkdata::GDL_LIV_CONTORNI)), contorni + 2 + 2 + 1);
        EXPECT_EQ(v.Conta(vantor::DxfTipo::Quota, L(checkdata::GDL_LIV_QUOTE)),
                  t.Conta(vantor::DxfTipo::Quota, L(checkdata::GDL_LIV_QUOTE)) + 2);
    }

    // The middle storey has no column: two lines, the note between them.
    d.Pil.erase(d.Pil.begin() + 1);
    d.Nodi.erase(d.Nodi.begin() + 2);
    d.Pil[1].Interrotta = true;
    checks::GeneraFerriPilastrata(d, {});
    TDisegno u;
    DisegnaPilastrata(u.dis, nubrel::TInputMovra{}, d, tab);
    EXPECT_EQ(u.Testi("Pilastrata interrotta: piano senza pilastro"), 1);
}

// Every line of the example: three pieces of 320 cm each storey over
// storey, a node band at each floor; the bar shapes add up to the bars of
// the line and to the schedule's column bars; drawing does not change the
// bars nor the schedule; the DXF check passes.
namespace pilastrate_prova {

// Every sheet of an example through the DXF check, in one run.
void ControllaFogli(const std::vector<fs::path>& fogli)
{
    const auto esiti = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t i = 0; i < fogli.size(); ++i)
        if (!esiti[i].saltato) {
            EXPECT_TRUE(esiti[i].ok) << fogli[i] << "\n" << esiti[i].log;
        }
}

} // namespace pilastrate_prova

// A line of tee columns (web 30 over the whole 60 cm depth, flange 80 x 20
// on top): each section drawn on the tee's own outline with the bars the
// column check lays round it (riferimenti/pilastrata_forme.py of the checks'
// tests) and the closed tie of each arm, the web's and the flange's, in the
// concrete at the cover, each laid out beside with its own length
// (riferimenti/pilastri_forme_staffe.py: 169 and 189 cm; the one hoop round
// every bar of the records before, 269 cm, ran outside the web). The same
// from the ties the check writes, from a record of before and from none;
// the sheet through the DXF check, which finds every tie inside its outline.
TEST(Pilastrate, SezioneATSulSuoContorno)
{
    using Q = std::array<vantor::TPointS, 4>;
    auto rett = [](float x0, float x1, float y0, float y1) {
        return Q{vantor::TPointS{x0, y0}, vantor::TPointS{x1, y0}, vantor::TPointS{x1, y1}, vantor::TPointS{x0, y1}};
    };
    // mm about the box's middle, on the bar axes.
    const std::vector<std::vector<Q>> records = {
        {rett(-104, 104, -254, 254), rett(-354, 354, 146, 254)},
        {rett(-354, 354, -254, 254)},
        {},
    };
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pilastrate";
    fs::create_directories(dir);
    std::vector<fs::path> fogli;
    for (std::size_t r = 0; r < records.size(); ++r) {
        auto d = Linea();
        for (auto& p : d.Pil) {
            p.Forma = 'T';
            p.Larg = 80;
            p.Prof = 60;
            p.Contorno = {{25, 0}, {55, 0}, {55, 40}, {80, 40}, {80, 60}, {0, 60}, {0, 40}, {25, 40}};
            for (auto& z : p.Sezioni) {
                z = {};
                z.NumFerriA1 = 10;
                z.DiamA1 = z.DiamCont = z.DiamLaterali = 16;
                z.NumFerriContInf = z.NumFerriContSup = 2;
                z.NumFerriCD = 2;
            }
            p.Staffe.NumStafSez = static_cast<int32_t>(records[r].size());
            for (std::size_t k = 0; k < records[r].size(); ++k)
                p.Staffe.StaffeSez[static_cast<int>(k) + 1] = records[r][k];
        }
        checks::GeneraFerriPilastrata(d, {});
        TDisegno t;
        TTabellaColonnePilastrata tab;
        DisegnaPilastrata(t.dis, nubrel::TInputMovra{}, d, tab);
        // One section a storey (foot and head alike), each its 8-sided
        // outline and 24 bars (pilastrata_forme.py: with the web tie's two
        // bends).
        int contorni = 0;
        for (const auto& e : t.dxf.Disegno().entita)
            contorni += e.tipo == vantor::DxfTipo::Polilinea && e.layer == L(checkdata::GDL_LIV_SEZIONI) && e.punti.size() == 8;
        EXPECT_EQ(contorni, 3) << r;
        EXPECT_EQ(t.Conta(vantor::DxfTipo::Cerchio, L(checkdata::GDL_LIV_SEZIONI)), 3 * 24) << r;
        // Two ties in each section and the two beside it.
        EXPECT_EQ(t.Conta(vantor::DxfTipo::Polilinea, L(checkdata::GDL_LIV_STAFFE)), 3 * 4) << r;
        EXPECT_EQ(t.Testi("Lt=169"), 3) << r;
        EXPECT_EQ(t.Testi("Lt=189"), 3) << r;
        EXPECT_EQ(t.Testi("Lt=269"), 0) << r;
        EXPECT_EQ(LunghezzeStaffeBracciPilastro(d, 0), (std::vector<int>{169, 189})) << r;
        const fs::path dxf = dir / ("pilastrata_tee_" + std::to_string(r + 1) + ".dxf");
        ASSERT_TRUE(t.dxf.WriteDXF(dxf.string(), false, 4, 12));
        fogli.push_back(dxf);
    }
    // A cross, a double tee and an angle (riferimenti/pilastri_forme_staffe.py:
    // the ties of their arms, 189 + 189, 139 + 189 + 139, 169 + 179 cm), laid
    // from their outlines; every tie inside the concrete on the sheet.
    struct TForma {
        const char* nome;
        char forma;
        float larg, prof;
        vantor::TVetPointS contorno;
        std::vector<int> lunghezze;
        int staffe;                              // ties in the sections and beside them
        std::vector<std::pair<int, int>> testi; // "Lt=" written, times
    };
    const std::vector<TForma> forme = {
        {"croce", '+', 70, 70,
         {{20, 0}, {50, 0}, {50, 20}, {70, 20}, {70, 50}, {50, 50}, {50, 70}, {20, 70}, {20, 50}, {0, 50}, {0, 20},
          {20, 20}},
         {189, 189}, 3 * (2 + 2), {{189, 6}}},
        {"doppio_t", 'I', 60, 70,
         {{0, 0}, {60, 0}, {60, 15}, {45, 15}, {45, 55}, {60, 55}, {60, 70}, {0, 70}, {0, 55}, {15, 55}, {15, 15},
          {0, 15}},
         {139, 189, 139}, 3 * (3 + 2), {{139, 3}, {189, 3}}},
        {"angolo", 'F', 70, 60, {{0, 0}, {70, 0}, {70, 25}, {30, 25}, {30, 60}, {0, 60}}, {169, 179}, 3 * (2 + 2),
         {{169, 3}, {179, 3}}},
    };
    fogli.clear();
    for (const auto& f : forme) {
        auto d = Linea();
        for (auto& p : d.Pil) {
            p.Forma = f.forma;
            p.Larg = f.larg;
            p.Prof = f.prof;
            p.Contorno = f.contorno;
            for (auto& z : p.Sezioni) {
                z = {};
                z.NumFerriA1 = 4;
                z.DiamA1 = z.DiamCont = z.DiamLaterali = 16;
            }
        }
        checks::GeneraFerriPilastrata(d, {});
        EXPECT_EQ(LunghezzeStaffeBracciPilastro(d, 0), f.lunghezze) << f.nome;
        TDisegno t;
        TTabellaColonnePilastrata tab;
        DisegnaPilastrata(t.dis, nubrel::TInputMovra{}, d, tab);
        // The ties in each section, and beside it each distinct one once
        // (the double tee's two flange ties alike).
        EXPECT_EQ(t.Conta(vantor::DxfTipo::Polilinea, L(checkdata::GDL_LIV_STAFFE)), f.staffe) << f.nome;
        for (const auto& [l, volte] : f.testi)
            EXPECT_EQ(t.Testi("Lt=" + std::to_string(l)), volte) << f.nome << " " << l;
        const fs::path dxf = dir / ("pilastrata_" + std::string(f.nome) + ".dxf");
        ASSERT_TRUE(t.dxf.WriteDXF(dxf.string(), false, 4, 12));
        fogli.push_back(dxf);
    }
    ControllaFogli(fogli);
}

TEST(Pilastrate, OgniLineaDellEsempio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base); // the example a test before may have left current
    const auto nome = checkdata::NomeFileLavoro(".Pilastrate");
    const auto n = static_cast<int>(fs::file_size(nome) / 212);
    ASSERT_GT(n, 0);
    checks::CreaDistinteFerri(e.Modello, nullptr);
    const auto prima = checkdata::LeggiDistintaFerri();
    double schedule = 0;
    for (const auto& v : prima)
        if (v.TipoFerro == checkdata::TDF_LongColonna) {
            int32_t c = 0;
            for (auto k : v.NumPerPiano) c += k;
            schedule += c * Lunghezza(v.Ferro) / 10.0; // mm to cm
        }
    ASSERT_GT(schedule, 0);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pilastrate";
    fs::create_directories(dir);
    double sagome = 0;
    int suPlinto = 0;
    std::vector<fs::path> fogli;
    for (int r = 0; r < n; ++r)
        for (int volta = 0; volta < 2; ++volta) {
            TDisegno t;
            checks::TPilastrataDis dis;
            TTabellaColonnePilastrata tab;
            DisegnaPilastrate(t.dis, e.Modello, r, dis, tab);
            ASSERT_EQ(dis.NumPil(), 3) << r;
            // Fixed lines 1 2 3 / 4 5 6 / 7 8 9, 500 apart along X, the
            // drawing plane: beams 30 x 50 to the left except on the first
            // of a row, to the right except on the last, at every node.
            const int colonna = (dis.Filo - 1) % 3;
            for (const auto& nd : dis.Nodi) {
                EXPECT_NEAR(nd.HSinistra, colonna > 0 ? 50 : 0, 1e-3) << dis.Filo;
                EXPECT_NEAR(nd.HDestra, colonna < 2 ? 50 : 0, 1e-3) << dis.Filo;
                EXPECT_TRUE(nd.HSinistra <= 0 || nd.ClsSinistra);
            }
            const float basi[] = {0, 320, 640}, livelli[] = {320, 640, 960};
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(dis.Base(i), basi[i], 1e-2) << r;
                EXPECT_NEAR(dis.Pil[static_cast<std::size_t>(i)].ZTesta - dis.Pil[static_cast<std::size_t>(i)].ZPiede,
                            320, 1e-2);
            }
            // Node bands: hatched, one per floor, hanging 50 below it.
            std::vector<float> bande;
            for (const auto& en : t.dxf.Disegno().entita)
                if (en.tipo == vantor::DxfTipo::Tratteggio && en.layer == L(checkdata::GDL_LIV_CONTORNI)) {
                    float ymax = -1e9f, ymin = 1e9f;
                    for (const auto& q : en.punti) {
                        ymax = std::max(ymax, static_cast<float>(q.Y));
                        ymin = std::min(ymin, static_cast<float>(q.Y));
                    }
                    bande.push_back(ymax);
                    EXPECT_NEAR(ymax - ymin, 50, 1e-2);
                }
            ASSERT_EQ(bande.size(), 3u) << r;
            // A line on a plinth sends the site to the plinth's sheet for
            // the starters its foot stands on, once, below the foot.
            if (dis.Nodi.front().Plinto) {
                ++suPlinto;
                EXPECT_EQ(t.Testi("riprese: vedi tavola del plinto " + std::to_string(dis.Filo)), 1) << r;
            }
            std::sort(bande.begin(), bande.end());
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(bande[static_cast<std::size_t>(k)], livelli[k], 1e-2);
            // The shapes: each distinct bar once, counts added, no overlap in
            // a lane.
            int corsie = 0;
            float w = 0;
            const auto s = SagomePilastrata(dis, corsie, w);
            double ln = 0, lf = 0;
            for (const auto& f : dis.Ferri) lf += f.Num * Lunghezza(f);
            for (const auto& q : s) ln += q.Ferro.Num * Lunghezza(q.Ferro);
            EXPECT_NEAR(ln, lf, 1e-3 * lf) << r;
            EXPECT_LE(s.size(), dis.Ferri.size());
            for (std::size_t a = 0; a < s.size(); ++a)
                for (std::size_t b = a + 1; b < s.size(); ++b) {
                    if (s[a].Corsia != s[b].Corsia)
                        continue;
                    float amax = -1e9f, bmin = 1e9f;
                    for (int k = 1; k <= s[a].Ferro.Nv; ++k) amax = std::max(amax, s[a].Ferro.Vertici[static_cast<std::size_t>(k)].y);
                    for (int k = 1; k <= s[b].Ferro.Nv; ++k) bmin = std::min(bmin, s[b].Ferro.Vertici[static_cast<std::size_t>(k)].y);
                    EXPECT_GE(bmin, amax + 10 - 1e-3) << r << " " << a << " " << b;
                }
            if (volta == 0) {
                sagome += ln;
                const fs::path dxf = dir / ("pilastrata_" + std::to_string(r + 1) + ".dxf");
                ASSERT_TRUE(t.dxf.WriteDXF(dxf.string(), false, 4, 12));
                fogli.push_back(dxf);
            }
        }
    ControllaFogli(fogli);
    // Every column of the example stands on a plinth of its own.
    EXPECT_EQ(suPlinto, 2 * n);
    EXPECT_NEAR(sagome, schedule, 0.005 * schedule);
    // The schedule built after the drawings is the one built before.
    checks::CreaDistinteFerri(e.Modello, nullptr);
    const auto dopo = checkdata::LeggiDistintaFerri();
    ASSERT_EQ(dopo.size(), prima.size());
    for (std::size_t k = 0; k < dopo.size(); ++k) {
        EXPECT_EQ(dopo[k].TipoFerro, prima[k].TipoFerro);
        EXPECT_EQ(dopo[k].NumPerPiano, prima[k].NumPerPiano);
        EXPECT_EQ(dopo[k].Ferro.Nv, prima[k].Ferro.Nv);
        EXPECT_FLOAT_EQ(Lunghezza(dopo[k].Ferro), Lunghezza(prima[k].Ferro));
    }
}

// The window's phase: registered by the unit, drawn through the dispatcher
// with the model it is handed.
TEST(Pilastrate, FaseDellaFinestra)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base); // the example a test before may have left current
    RegistraDisegnoPilastrate();
    EXPECT_TRUE(RoutineFaseRegistrata(Fase_Pilastrata));
    TDispatcherDisegno disp;
    TDisegno t;
    EXPECT_EQ(disp.DisegnaElemento(Fase_Pilastrata, 1, false, VisDisegni, e.Base, t.dis), TEsitoDisegno::Errore);
    EXPECT_NE(disp.Messaggio().find("senza modello"), std::string::npos) << disp.Messaggio();
    disp.Modello = &e.Modello;
    EXPECT_EQ(disp.DisegnaElemento(Fase_Pilastrata, 1, false, VisDisegni, e.Base, t.dis), TEsitoDisegno::Disegnato)
        << disp.Messaggio();
    EXPECT_EQ(t.Testi("Pilastrata 1"), 1);
}

// The existing building under assessment: every line drawn and checked;
// the bars of a piece marked existing stay within it (no anchorage, no lap).
TEST(Pilastrate, OgniLineaDellEsempioEsistente)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base); // the example a test before may have left current
    const auto nome = checkdata::NomeFileLavoro(".Pilastrate");
    const auto n = static_cast<int>(fs::file_size(nome) / 212);
    ASSERT_GT(n, 0);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pilastrate_esistente";
    fs::create_directories(dir);
    int esistenti = 0;
    std::vector<fs::path> fogli;
    for (int r = 0; r < n; ++r) {
        TDisegno t;
        checks::TPilastrataDis dis;
        TTabellaColonnePilastrata tab;
        DisegnaPilastrate(t.dis, e.Modello, r, dis, tab);
        ASSERT_GT(dis.NumPil(), 0);
        for (std::size_t b = 0; b < dis.Ferri.size(); ++b) {
            const auto& f = dis.Ferri[b];
            for (const auto& p : dis.Pil)
                if (p.Piano == dis.FerriPiano[b] && p.Esistente) {
                    ++esistenti;
                    for (int k = 1; k <= f.Nv; ++k) {
                        EXPECT_GE(f.Vertici[static_cast<std::size_t>(k)].y, p.ZPiede - 1e-3);
                        EXPECT_LE(f.Vertici[static_cast<std::size_t>(k)].y, p.ZTesta + 1e-3);
                        EXPECT_EQ(f.Vertici[static_cast<std::size_t>(k)].x, 0);
                    }
                }
        }
        EXPECT_EQ(t.Testi("Esistente: nessun ancoraggio aggiunto") > 0, esistenti > 0);
        const fs::path dxf = dir / ("pilastrata_" + std::to_string(r + 1) + ".dxf");
        ASSERT_TRUE(t.dxf.WriteDXF(dxf.string(), false, 4, 12));
        fogli.push_back(dxf);
    }
    ControllaFogli(fogli);
    // (The rule itself on marked pieces: test_ferri_pilastrata.cpp.)
}

// The existing building's columns are drawn with the bars its assessment
// checked, those put in for its members (EsempioEsistente: 4 phi 14 at the
// corners, ties phi 6 at 20 cm), never a design run's (4 phi 20 + 8 phi 16,
// phi 8 at 19-21 before): the column line and the schedule alike (the
// column table: test_distinte.cpp).
TEST(Pilastrate, EsistentiConLeArmatureRilevate)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto n = static_cast<int>(fs::file_size(checkdata::NomeFileLavoro(".Pilastrate")) / 212);
    ASSERT_GT(n, 0);
    int pezzi = 0;
    for (int r = 0; r < n; ++r) {
        TDisegno t;
        checks::TPilastrataDis dis;
        TTabellaColonnePilastrata tab;
        DisegnaPilastrate(t.dis, e.Modello, r, dis, tab);
        for (const auto& p : dis.Pil) {
            if (!p.Esistente)
                continue;
            ++pezzi;
            for (const auto& s : p.Sezioni) {
                EXPECT_EQ(s.NumFerriA1, 4);
                EXPECT_EQ(s.DiamA1, 14);
                EXPECT_EQ(s.NumFerriContInf + s.NumFerriContSup + s.NumFerriCD + s.NumFerriEF, 0);
            }
            EXPECT_EQ(p.Staffe.Dia, 6);
            ASSERT_EQ(p.Staffe.NumBlocchi, 1);
            EXPECT_NEAR(p.Staffe.Passo(1), 200, 1e-3);
            // Held as the shear records hold a hoop: its corners on the
            // bars' axes about the section's middle (cover + hoop + half
            // the 14 mm bar from each face).
            ASSERT_EQ(p.Staffe.NumStafSez, 1);
            const float X = 5 * p.Larg - 10 * (p.Cop + 0.6f + 0.7f), Y = 5 * p.Prof - 10 * (p.Cop + 0.6f + 0.7f);
            EXPECT_NEAR(p.Staffe.StaffeSez[1][0].X, -X, 1e-3);
            EXPECT_NEAR(p.Staffe.StaffeSez[1][0].Y, -Y, 1e-3);
            EXPECT_NEAR(p.Staffe.StaffeSez[1][2].X, X, 1e-3);
            EXPECT_NEAR(p.Staffe.StaffeSez[1][2].Y, Y, 1e-3);
        }
        // The sheet's sections read back: each hoop centred round its bars,
        // its outer face at the cover (riferimenti/staffe_sezioni_pilastri.py).
        const checks::TPezzoPilastrata* esistente = nullptr;
        for (const auto& p : dis.Pil)
            if (p.Esistente && !esistente)
                esistente = &p;
        if (esistente && r < 3 && controllo_dxf::StrumentoMancante().empty()) {
            const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pilastrate_esistente";
            fs::create_directories(dir);
            const fs::path dxf = dir / ("staffe_" + std::to_string(r + 1) + ".dxf");
            ASSERT_TRUE(t.dxf.WriteDXF(dxf.string(), false, 4, 12));
            const auto& p = *esistente;
            std::string log;
            const fs::path esito = dir / ("staffe_" + std::to_string(r + 1) + ".txt");
            const bool ok = controllo_dxf::EseguiRiferimento(
                fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/staffe_sezioni_pilastri.py",
                controllo_dxf::Virgolette(dxf.string()) + " " + controllo_dxf::Virgolette(L(checkdata::GDL_LIV_SEZIONI)) +
                    " " + controllo_dxf::Virgolette(L(checkdata::GDL_LIV_STAFFE)) + " " + std::to_string(p.Larg) +
                    " " + std::to_string(p.Prof > 0 ? p.Prof : p.Larg) + " " + std::to_string(p.Cop) + " " +
                    std::to_string(static_cast<int>(p.Staffe.Dia)),
                esito, log);
            std::ifstream in(esito);
            const std::string uscita((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_TRUE(ok) << r << "\n" << uscita << log;
        }
        for (std::size_t b = 0; b < dis.Ferri.size(); ++b)
            for (const auto& p : dis.Pil)
                if (p.Piano == dis.FerriPiano[b] && p.Esistente) {
                    EXPECT_EQ(dis.Ferri[b].fi, 14);
                }
    }
    EXPECT_GT(pezzi, 0);
    // The schedule: the columns' bars and ties.
    checks::CreaDistinteFerri(const_cast<nubrel::TInputMovra&>(e.Modello), nullptr);
    int lon = 0, sta = 0;
    for (const auto& d : checkdata::LeggiDistintaFerri()) {
        if (d.TipoFerro == checkdata::TDF_LongColonna) {
            ++lon;
            EXPECT_EQ(d.Ferro.fi, 14);
        }
        if (d.TipoFerro == checkdata::TDF_StafColonna) {
            ++sta;
            EXPECT_EQ(d.Ferro.fi, 6);
            // 30 x 40, cover 3: 2 (23.4 + 33.4) + 2 x 10 x 0.6 = 125.6 cm
            // with the hooks (before listed without them; riferimenti/pilastrate.py).
            EXPECT_FLOAT_EQ(d.Luce, 126);
        }
    }
    EXPECT_GT(lon, 0);
    EXPECT_GT(sta, 0);
}

// The storeys a record leaves out are taken from the model's columns on the
// fixed line (a piece without check record and without bars); a storey with
// no column at all breaks the line: two parts, the note between them, no
// bar across the gap.
TEST(Pilastrate, PianiDalModelloEInterruzione)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base); // the example a test before may have left current
    std::array<uint8_t, 212> rec{};
    {
        std::ifstream in(checkdata::NomeFileLavoro(".Pilastrate"), std::ios::binary);
        in.read(reinterpret_cast<char*>(rec.data()), 212);
    }
    int32_t filo = 0, num = 0, col[3] = {};
    std::memcpy(&filo, &rec[4], 4);
    std::memcpy(&num, &rec[8], 4);
    ASSERT_EQ(num, 3);
    std::memcpy(col, &rec[12], 12);
    auto record = [&](std::initializer_list<int32_t> colonne) {
        auto r = rec;
        const int32_t n = static_cast<int32_t>(colonne.size());
        std::memcpy(&r[8], &n, 4);
        std::memset(&r[12], 0, 200);
        int k = 0;
        for (auto c : colonne) std::memcpy(&r[12 + 4 * static_cast<std::size_t>(k++)], &c, 4);
        return r;
    };
    checkdata::TColonna::FileApri(false);
    struct TChiudi {
        ~TChiudi() { checkdata::TColonna::FileChiudi(); }
    } chiudi;
    // Storeys 2 and 3 only: storey 1 from the model, 320 cm, no bars.
    checks::TPilastrataDis dis;
    checks::CostruisciPilastrata(e.Modello, record({col[1], col[2]}), dis, {});
    ASSERT_EQ(dis.NumPil(), 3);
    EXPECT_EQ(dis.Pil[0].NumColonna, 0);
    EXPECT_EQ(dis.Pil[0].Piano, 1);
    EXPECT_NEAR(dis.Pil[0].ZTesta - dis.Pil[0].ZPiede, 320, 1e-2);
    EXPECT_NEAR(dis.Base(1), 320, 1e-2);
    EXPECT_FALSE(dis.Pil[1].Interrotta);
    for (auto p : dis.FerriPiano) EXPECT_NE(p, 1);
    EXPECT_NEAR(dis.Pil[0].Larg, dis.Pil[1].Larg, 1e-3);

    // Storeys 1 and 3, the model's column of storey 2 taken away.
    const auto salvato = e.Modello.Pilastri.getPilastro(filo, 2);
    e.Modello.Pilastri.Mut(filo, 2) = {};
    checks::CostruisciPilastrata(e.Modello, record({col[0], col[2]}), dis, {});
    e.Modello.Pilastri.Mut(filo, 2) = salvato;
    ASSERT_EQ(dis.NumPil(), 2);
    EXPECT_TRUE(dis.Pil[1].Interrotta);
    EXPECT_NEAR(dis.Base(1), 640, 1e-2);
    // No bar of storey 1 reaches above its head.
    for (std::size_t b = 0; b < dis.Ferri.size(); ++b) {
        if (dis.FerriPiano[b] == 1) {
            for (int k = 1; k <= dis.Ferri[b].Nv; ++k)
                EXPECT_LE(dis.Ferri[b].Vertici[static_cast<std::size_t>(k)].y, 320 + 1e-3);
        }
    }
    TDisegno t;
    TTabellaColonnePilastrata tab;
    DisegnaPilastrata(t.dis, e.Modello, dis, tab);
    EXPECT_EQ(t.Testi("Pilastrata interrotta: piano senza pilastro"), 1);
}

// The ties of the legs the shear check laid, from the column's record: an
// inner hoop over the two middle bars of the faces across X of the first
// storey is drawn round them in each of its two sections, and the bars it
// holds need no cross-tie of their own; a cross-tie of the record on the
// second storey's middle bars is drawn as a tie.
TEST(Pilastrate, StaffeInterneDelRecord)
{
    auto d = Linea();
    TDisegno prima;
    {
        TTabellaColonnePilastrata tab;
        DisegnaPilastrata(prima.dis, nubrel::TInputMovra{}, d, tab);
    }
    const auto barre = LeggiArmaturaSezionePilastro(d, 0, 0);
    const auto legaturePrima = LegatureSezionePilastro(d, 0, barre, nubrel::TInputMovra{}).size();
    // The two middle bars of the lower face, in mm about the middle.
    float yMin = 1e30f;
    for (const auto& b : barre)
        yMin = std::min(yMin, b.y);
    std::vector<float> xs;
    for (const auto& b : barre)
        if (b.y < yMin + 0.5f) // the face's bars (a smaller diameter sits nearer the face)
            xs.push_back(b.x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 4u);
    const float x0 = (xs[0] - 20) * 10, x3 = (xs[3] - 20) * 10;
    const float xa = (xs[1] - 20) * 10, xb = (xs[2] - 20) * 10, y0 = (yMin - 15) * 10;
    auto& st = d.Pil[0].Staffe;
    st.NumStafSez = 2;
    st.StaffeSez[1] = {vantor::TPointS{x0, y0}, vantor::TPointS{x3, y0}, vantor::TPointS{x3, -y0},
                       vantor::TPointS{x0, -y0}};
    st.StaffeSez[2] = {vantor::TPointS{xa, y0}, vantor::TPointS{xb, y0}, vantor::TPointS{xb, -y0},
                       vantor::TPointS{xa, -y0}};
    auto& st2 = d.Pil[1].Staffe;
    st2.NumStafSez = 2;
    st2.StaffeSez[1] = st.StaffeSez[1];
    st2.StaffeSez[2] = {vantor::TPointS{0, y0}, vantor::TPointS{0, -y0}, vantor::TPointS{0, -y0},
                        vantor::TPointS{0, y0}};
    const auto interne = StaffeInternePilastro(d, 0);
    ASSERT_EQ(interne.size(), 1u);
    EXPECT_FALSE(interne[0].Legatura);
    EXPECT_NEAR(interne[0].Vertici[0].X, xs[1], 1e-3);
    EXPECT_NEAR(interne[0].Vertici[2].Y, 30 - yMin, 1e-3);
    const auto legatura = StaffeInternePilastro(d, 1);
    ASSERT_EQ(legatura.size(), 1u);
    EXPECT_TRUE(legatura[0].Legatura);
    ASSERT_EQ(legatura[0].Vertici.size(), 2u);
    EXPECT_NEAR(legatura[0].Vertici[0].X, 20, 1e-3);
    EXPECT_TRUE(StaffeInternePilastro(d, 2).empty());
    // The four bars the inner hoop holds are held: fewer ties of the code.
    EXPECT_LT(LegatureSezionePilastro(d, 0, barre, nubrel::TInputMovra{}).size(), legaturePrima);

    TDisegno dopo;
    {
        TTabellaColonnePilastrata tab;
        DisegnaPilastrata(dopo.dis, nubrel::TInputMovra{}, d, tab);
    }
    const std::string ls = L(checkdata::GDL_LIV_STAFFE);
    EXPECT_EQ(dopo.Conta(vantor::DxfTipo::Polilinea, ls), prima.Conta(vantor::DxfTipo::Polilinea, ls) + 2);
}

// The joint records a column line reads are read once while their file
// holds the same records, and again once one is rewritten: a line built
// after its joints' records changed lays the new joint ties, and the old
// ones again once the records are put back.
TEST(Pilastrate, NodiRilettiDopoUnaRiscrittura)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    std::array<uint8_t, checks::DimRecordPilastrata> rec{};
    {
        std::ifstream in(checkdata::NomeFileLavoro(".Pilastrate"), std::ios::binary);
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size())));
    }
    const auto staffe = [&] {
        checks::TPilastrataDis dis;
        checks::GeneraFerriPilastrata(e.Modello, rec, dis);
        std::vector<std::pair<int, float>> v;
        for (const auto& n : dis.Nodi)
            v.emplace_back(n.StaffeNodo ? n.DiamStaffeNodo : 0, n.StaffeNodo ? n.PassoStaffeNodo : 0.0f);
        return v;
    };
    const auto prima = staffe();
    ASSERT_GE(prima.size(), 2u);
    EXPECT_EQ(staffe(), prima);

    std::vector<checkdata::TNodoStru> originali;
    checkdata::TNodoStru::FileApri(false);
    for (int64_t k = 0; k < checkdata::TNodoStru::FileSize(); ++k) {
        originali.emplace_back();
        originali.back().FileRead(k);
        auto c = originali.back();
        c.Confinamento_Slu.Confinato = false;
        c.Confinamento_Slu.Eseguita = true;
        c.Confinamento_Slu.Arm.fi = 14;
        c.Confinamento_Slu.Arm.Inter = 7.5f;
        c.FileWrite(k);
    }
    checkdata::TNodoStru::FileChiudi();
    const auto dopo = staffe();
    checkdata::TNodoStru::FileApri(false);
    for (std::size_t k = 0; k < originali.size(); ++k)
        originali[k].FileWrite(static_cast<int64_t>(k));
    checkdata::TNodoStru::FileChiudi();

    ASSERT_FALSE(originali.empty());
    int nuove = 0;
    for (const auto& [fi, passo] : dopo)
        nuove += fi == 14 && passo == 7.5f;
    EXPECT_GT(nuove, 0);
    EXPECT_NE(dopo, prima);
    EXPECT_EQ(staffe(), prima);
}

// The column table builds each line once while a sheet run holds the model
// still, and again once a record it is built from is rewritten: the
// joints' ties rewritten within one hold show in the table's head nodes,
// and the old ones again once the records are put back; within the hold
// the table reads as it reads outside one.
TEST(Pilastrate, TabellaRicostruitaDopoUnaRiscrittura)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TColonna::FileApri(false);
    const int nColonne = static_cast<int>(checkdata::TColonna::FileSize());
    checkdata::TColonna::FileChiudi();
    ASSERT_GT(nColonne, 0);
    std::vector<int> colonne;
    for (int k = 1; k <= nColonne; ++k)
        colonne.push_back(k);
    using TTeste = std::vector<std::tuple<bool, int, float>>;
    using TZone = std::vector<std::tuple<float, float, float, int>>;
    const auto tabella = [&] {
        std::vector<std::pair<bool, drawings::TNodoTabPil>> teste;
        const auto zone = drawings::ZoneLineaTabPil(e.Modello, colonne, &teste);
        std::pair<TTeste, TZone> r;
        for (const auto& [c, t] : teste)
            r.first.emplace_back(c && t.Giunto, c && t.Giunto ? t.fi : 0, c && t.Giunto ? t.Inter : 0.0f);
        for (const auto& v : zone)
            for (const auto& z : v)
                r.second.emplace_back(z.Da, z.A, z.Passo, z.fi);
        return r;
    };
    const auto fuori = tabella();
    checkdata::TModelloFermoVerifiche fermo;
    const auto prima = tabella();
    EXPECT_EQ(prima, fuori);
    EXPECT_EQ(tabella(), prima);

    std::vector<checkdata::TNodoStru> originali;
    checkdata::TNodoStru::FileApri(false);
    for (int64_t k = 0; k < checkdata::TNodoStru::FileSize(); ++k) {
        originali.emplace_back();
        originali.back().FileRead(k);
        auto c = originali.back();
        c.Confinamento_Slu.Confinato = false;
        c.Confinamento_Slu.Eseguita = true;
        c.Confinamento_Slu.Arm.fi = 14;
        c.Confinamento_Slu.Arm.Inter = 7.5f;
        c.FileWrite(k);
    }
    checkdata::TNodoStru::FileChiudi();
    const auto dopo = tabella();
    checkdata::TNodoStru::FileApri(false);
    for (std::size_t k = 0; k < originali.size(); ++k)
        originali[k].FileWrite(static_cast<int64_t>(k));
    checkdata::TNodoStru::FileChiudi();

    ASSERT_FALSE(originali.empty());
    int nuove = 0;
    for (const auto& [giunto, fi, passo] : dopo.first)
        nuove += giunto && fi == 14;
    EXPECT_GT(nuove, 0);
    EXPECT_NE(dopo.first, prima.first);
    EXPECT_EQ(tabella(), prima);
}
