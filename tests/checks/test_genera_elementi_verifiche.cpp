// Check-data preparation: the example building calculated headless and its
// beam spans and columns generated, numbered and written back into the
// model; the rules that split or join spans and columns on small models.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

bool eTraveM(const nubrel::TAstaMovra& a)
{
    return a.TipoAsta == nubrel::TTipoAsta::Trave || a.TipoAsta == nubrel::TTipoAsta::Asta3D;
}

// Members of a kind in generation order: storey by storey, by number.
std::vector<nubrel::TPianoNum> MembriInOrdine(const nubrel::TInputMovra& m, bool travi)
{
    std::vector<nubrel::TPianoNum> v;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n)
            if (eTraveM(m.GestioneAste.getAsta1(s, n)) == travi)
                v.push_back({s, n});
    return v;
}

// The member lists of every record of a family, in record order.
template <class R, class FLeggi>
std::vector<checkdata::TListaElem> LeggiListe(FLeggi leggi)
{
    std::vector<checkdata::TListaElem> r;
    R::FileApri(false);
    const auto n = R::FileSize();
    auto c = std::make_unique<R>();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        leggi(*c, i);
        r.push_back(c->Aste);
    }
    R::FileChiudi();
    return r;
}

std::vector<checkdata::TListaElem> LeggiCampate()
{
    return LeggiListe<checkdata::TCampata>([](checkdata::TCampata& c, int64_t i) { c.FileRead(i, true); });
}

std::vector<checkdata::TListaElem> LeggiColonne()
{
    return LeggiListe<checkdata::TColonna>([](checkdata::TColonna& c, int64_t i) { c.FileRead(i); });
}

} // namespace

TEST(GeneraElementiVerifiche, EsempioCalcolatoSpanECColonneNumerateERiscritte)
{
    auto e = esempio_test::EsempioCondiviso("checks_genera_esempio");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    const corlin::TSefInput* sef = e->Calcolo.GetPSefInput();
    ASSERT_NE(sef, nullptr);

    GeneraElementiVerifiche(m, *sef, e->Calcolo, nullptr, 0);
    EXPECT_FLOAT_EQ(AltezzaStruttura, 3 * 320.0f);

    // Every beam in exactly one span, spans numbered in generation order,
    // the number written back pointing at the span that holds the member.
    const auto travi = MembriInOrdine(m, true);
    const auto campate = LeggiCampate();
    ASSERT_EQ(campate.size(), travi.size()); // a column at every node: one member per span
    std::set<int> visti;
    for (std::size_t k = 0; k < campate.size(); ++k) {
        const auto& L = campate[k];
        ASSERT_EQ(L.Conta(), 1);
        const auto& id = L.Id[1];
        EXPECT_EQ(id.LocNum, travi[k].Num);
        EXPECT_EQ(id.Glob, m.GestioneAste.getIdGlobale(travi[k].Piano, travi[k].Num));
        EXPECT_TRUE(visti.insert(id.Glob).second);
        EXPECT_EQ(m.GestioneAste.getAsta1(travi[k].Piano, travi[k].Num).IndiceVerifica, static_cast<int>(k) + 1);
        EXPECT_GT(L.Segmenti[1], 0);
    }
    // Span geometry: bays of 5 and 4.5 m between 50 cm columns.
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(0, true);
        EXPECT_EQ(c->Piano, 0);
        EXPECT_FLOAT_EQ(c->Luce, 500.0f);
        EXPECT_EQ(c->NatPilIn, checkdata::NP_PilCaSu); // the foundation beam carries its columns
        EXPECT_FLOAT_EQ(c->ConIn, 50.0f);
        c->FileRead(static_cast<int64_t>(campate.size()) - 1, true);
        EXPECT_EQ(c->Piano, 3);
        EXPECT_FLOAT_EQ(c->Luce, 450.0f);
        EXPECT_EQ(c->NatPilIn, checkdata::NP_PilCa);
        EXPECT_EQ(c->AndaturaO, checkdata::TC_Lineare);
        checkdata::TCampata::FileChiudi();
    }

    // Every column member in exactly one column, one storey each (beams at
    // every node), numbered up each fixed line from its foot: a column closed
    // at a node starts the next one there.
    auto pilastri = MembriInOrdine(m, false);
    std::stable_sort(pilastri.begin(), pilastri.end(), [&m](const nubrel::TPianoNum& a, const nubrel::TPianoNum& b) {
        return m.GestioneAste.getAsta1(a.Piano, a.Num).Filo1 < m.GestioneAste.getAsta1(b.Piano, b.Num).Filo1;
    });
    const auto colonne = LeggiColonne();
    ASSERT_EQ(colonne.size(), pilastri.size());
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        const auto& L = colonne[k];
        ASSERT_EQ(L.Conta(), 1);
        const auto pn = m.GestioneAste.getPianoNum(L.Id[1].Glob);
        EXPECT_EQ(pn, pilastri[k]);
        EXPECT_EQ(m.GestioneAste.getAsta1(pn.Piano, pn.Num).IndiceVerifica, static_cast<int>(k) + 1);
        EXPECT_FLOAT_EQ(L.Luci[1], 320.0f);
    }

    // A second run keeps the files and what the checks wrote in them.
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(3, true);
        c->EsitoVerifica = checkdata::EV_KO;
        c->FileWrite(3, true);
        checkdata::TCampata::FileChiudi();
    }
    const auto dimCampate = fs::file_size(e->Base + ".Campate");
    const auto dimColonne = fs::file_size(e->Base + ".Colonne");
    GeneraElementiVerifiche(m, *sef, e->Calcolo, nullptr, 0);
    EXPECT_EQ(fs::file_size(e->Base + ".Campate"), dimCampate);
    EXPECT_EQ(fs::file_size(e->Base + ".Colonne"), dimColonne);
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(3, true);
        EXPECT_EQ(c->EsitoVerifica, checkdata::EV_KO);
        checkdata::TCampata::FileChiudi();
    }
    EXPECT_EQ(m.GestioneAste.getAsta1(travi[3].Piano, travi[3].Num).IndiceVerifica, 4);

    // An empty file counts as missing and is rebuilt.
    fs::resize_file(e->Base + ".Colonne", 0);
    GeneraElementiVerifiche(m, *sef, e->Calcolo, nullptr, 0);
    EXPECT_EQ(LeggiColonne().size(), pilastri.size());

    // A generator that fails names the member and leaves an empty file (to
    // be rebuilt), with no member keeping a span number.
    fs::remove(e->Base + ".Campate");
    const auto guasto = travi[20];
    const int16_t sezione = m.GestioneAste.getAsta1(guasto.Piano, guasto.Num).Sezione;
    m.GestioneAste.MutElem(guasto.Piano, guasto.Num).Asta.Sezione = 99;
    try {
        GeneraCampate(m, *sef);
        FAIL() << "tipologia inesistente accettata";
    } catch (const vantor::EMovra& ex) {
        const std::string atteso =
            "al piano " + std::to_string(guasto.Piano) + ", asta " + std::to_string(guasto.Num) + ":";
        EXPECT_NE(std::string(ex.what()).find(atteso), std::string::npos) << ex.what();
    }
    EXPECT_TRUE(fs::exists(e->Base + ".Campate"));
    EXPECT_EQ(fs::file_size(e->Base + ".Campate"), 0u);
    EXPECT_TRUE(FileDaRigenerare(e->Base + ".Campate"));
    for (const auto& pn : travi)
        EXPECT_EQ(m.GestioneAste.getAsta1(pn.Piano, pn.Num).IndiceVerifica, 0);
    m.GestioneAste.MutElem(guasto.Piano, guasto.Num).Asta.Sezione = sezione;
    GeneraElementiVerifiche(m, *sef, e->Calcolo, nullptr, 0);
    EXPECT_EQ(LeggiCampate().size(), travi.size());

    // A model changed since the calculation is refused.
    const int32_t info = nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Aste, nubrel::CodiceOperazione::ModificatoUno);
    nubrel::ApplicaModifica(m.DatiGenModello.StrutturaDatiGenerali, info);
    ASSERT_NE(m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    try {
        GeneraElementiVerifiche(m, *sef, e->Calcolo, nullptr, 0);
        FAIL();
    } catch (const vantor::EMovra& ex) {
        EXPECT_STREQ(ex.what(), "Calcolo non eseguito");
    }
}

TEST(GeneraElementiVerifiche, AltezzaStrutturaSenzaElementiEZero)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    EXPECT_EQ(CalcolaAltezzaStruttura(m), 0.0f);
}

// ---------------------------------------------------------------------------
// Small models generated without a calculation (the generators on their own).
namespace {

struct TModelloPiccolo {
    nubrel::TInputMovra m;
    int tPil = 0, tTra = 0, tTra2 = 0;
    corlin::TSefInput sef;
    std::string base;

    explicit TModelloPiccolo(const std::string& nome, int piani = 1)
    {
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
        fs::remove_all(dir);
        fs::create_directories(dir);
        base = (dir / "Archivio").string();
        checkdata::ImpostaNomeFileTmp(base);
        m.nuovoFile(false);
        vantor2::TSezione p;
        p.Forma = 'R';
        p.Nome = "P30";
        p.NumMateriale = 1;
        p.D[1] = 30;
        p.D[2] = 30;
        tPil = m.AggiungiTipologia(p);
        p.Nome = "T30x50";
        p.D[2] = 50;
        tTra = m.AggiungiTipologia(p);
        p.Nome = "T30x60";
        p.D[2] = 60;
        tTra2 = m.AggiungiTipologia(p);
        for (int s = 1; s <= piani; ++s)
            m.ImpostaPiano(s, "P" + std::to_string(s), 300);
    }
    std::vector<checkdata::TListaElem> Campate()
    {
        fs::remove(base + ".Campate");
        GeneraCampate(m, sef);
        return LeggiCampate();
    }
    std::vector<checkdata::TListaElem> Colonne()
    {
        fs::remove(base + ".Colonne");
        GeneraColonne(m, sef);
        return LeggiColonne();
    }
};

} // namespace

TEST(GeneraCampate, TraveContinuaSuAppoggioSenzaPilastro)
{
    TModelloPiccolo t("checks_genera_continua");
    auto& m = t.m;
    for (int i = 0; i < 3; ++i)
        m.AggiungiFiloFisso(500.0f * static_cast<float>(i), 0);
    m.InserisciPilastro(1, 1, t.tPil);
    m.InserisciPilastro(3, 1, t.tPil);
    m.InserisciTrave(1, 2, 1, t.tTra);
    m.InserisciTrave(2, 3, 1, t.tTra);
    auto c = t.Campate();
    ASSERT_EQ(c.size(), 1u);
    ASSERT_EQ(c[0].Conta(), 2);
    EXPECT_EQ(c[0].Nodi[1], 1);
    EXPECT_EQ(c[0].Nodi[2], 2);
    EXPECT_EQ(c[0].Nodi[3], 3);
    EXPECT_FLOAT_EQ(c[0].Luci[1] + c[0].Luci[2], 1000.0f);

    // A nodal load at the inner node splits the beam there.
    m.GestioneNodi.setCarichi(1, 2, 1, 0, 0, -1000);
    EXPECT_EQ(t.Campate().size(), 2u);
    m.GestioneNodi.setCarichi(1, 2, 1, 0, 0, 0);
    EXPECT_EQ(t.Campate().size(), 1u);

    // A secondary beam framing into the inner node: the main beam splits
    // there and the secondary beam is a span of its own.
    m.AggiungiFiloFisso(500, 400);
    m.InserisciTrave(2, 4, 1, t.tTra);
    EXPECT_EQ(t.Campate().size(), 3u);
    m.CancellaAsta(1, m.GestioneAste.numElementi(1));
    ASSERT_EQ(t.Campate().size(), 1u);

    // A column at the inner node splits it as well.
    m.InserisciPilastro(2, 1, t.tPil);
    EXPECT_EQ(t.Campate().size(), 2u);
}

TEST(GeneraCampate, SezioniDiverseOTraviNonAllineateSiSeparano)
{
    TModelloPiccolo t("checks_genera_separa");
    auto& m = t.m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(500, 0);
    m.AggiungiFiloFisso(1000, 0);
    m.AggiungiFiloFisso(1000, 44); // 5 degrees off the line from fixed line 2
    m.AggiungiFiloFisso(1000, 40); // about 4.6 degrees off
    m.InserisciPilastro(1, 1, t.tPil);
    m.InserisciPilastro(3, 1, t.tPil);
    m.InserisciTrave(1, 2, 1, t.tTra);
    const int b = m.InserisciTrave(2, 3, 1, t.tTra2);
    EXPECT_EQ(t.Campate().size(), 2u);
    m.GestioneAste.setTipSezione(1, b, t.tTra);
    EXPECT_EQ(t.Campate().size(), 1u);
    // Meeting at 175 degrees in plan: two spans; a little straighter: one.
    m.CancellaAsta(1, b);
    m.InserisciPilastro(4, 1, t.tPil);
    m.InserisciTrave(2, 4, 1, t.tTra);
    EXPECT_EQ(t.Campate().size(), 2u);
    m.CancellaAsta(1, m.GestioneAste.numElementi(1));
    m.InserisciTrave(2, 5, 1, t.tTra);
    EXPECT_EQ(t.Campate().size(), 1u);
}

TEST(GeneraColonne, PilastroSuDuePianiSenzaAttacchiIntermedi)
{
    TModelloPiccolo t("checks_genera_colonne", 2);
    auto& m = t.m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(500, 0);
    m.InserisciPilastro(1, 1, t.tPil);
    m.InserisciPilastro(1, 2, t.tPil);
    m.InserisciPilastro(2, 1, t.tPil);
    m.InserisciPilastro(2, 2, t.tPil);
    m.InserisciTrave(1, 2, 2, t.tTra);
    auto c = t.Colonne();
    // Nothing attached at storey 1: one column of two members on each line.
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Conta(), 2);
    EXPECT_FLOAT_EQ(c[0].Luci[1] + c[0].Luci[2], 600.0f);
    // A beam at storey 1 splits both.
    m.InserisciTrave(1, 2, 1, t.tTra);
    EXPECT_EQ(t.Colonne().size(), 4u);
}

TEST(GeneraColonne, CambioDiSezioneApreUnaNuovaColonna)
{
    TModelloPiccolo t("checks_genera_colonne_sez", 2);
    auto& m = t.m;
    m.AggiungiFiloFisso(0, 0);
    m.InserisciPilastro(1, 1, t.tPil);
    const int sopra = m.InserisciPilastro(1, 2, t.tPil);
    ASSERT_EQ(t.Colonne().size(), 1u);
    m.GestioneAste.setTipSezione(2, sopra, t.tTra);
    const auto c = t.Colonne();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Conta(), 1);
    EXPECT_EQ(c[1].Conta(), 1);
}

// ---------------------------------------------------------------------------
TEST(GeneraNodiStrutturali, EsempioUnNodoPerOgniIncrocioTraviPilastri)
{
    auto e = esempio_test::EsempioCondiviso("checks_genera_nodi");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);

    // Every node of the 3 x 3 grid on storeys 0 to 3 joins beams and a
    // column: 36 joints, numbered in global node order.
    checkdata::TNodoStru::FileApri(false);
    ASSERT_EQ(checkdata::TNodoStru::FileSize(), 36);
    auto r = std::make_unique<checkdata::TNodoStru>();
    int k = 0;
    for (int g = 1; g <= m.GestioneNodi.getNumElemsGlob(); ++g) {
        int s = 0, n = 0;
        nubrel::TNodo nd;
        m.GestioneNodi.getNodoGlob(g, s, n, nd);
        if (n > 9)
            continue;
        ++k;
        EXPECT_EQ(nd.IndiceVer, k) << s << " " << n;
        r->FileRead(k - 1);
        EXPECT_EQ(r->NodoGlob, g);
        EXPECT_EQ(r->Piano, s);
        EXPECT_EQ(r->Nodo, n);
        // The column below (none on the foundation level), the one above
        // (none on the roof).
        EXPECT_EQ(r->NumPilInf != 0, s > 0);
        EXPECT_EQ(r->NumPilSup != 0, s < 3);
        if (r->NumPilInf != 0) {
            const auto a = m.GestioneAste.getAstaGlob(r->NumPilInf);
            EXPECT_EQ(a.Filo2, n);
            EXPECT_EQ(a.Piano2, s);
        }
        EXPECT_FLOAT_EQ(r->xy_width, 50.0f);
        // Beams: 2 at a corner, 3 on an edge, 4 in the middle.
        const int attese = n == 5 ? 4 : (n % 2 == 0 ? 3 : 2);
        EXPECT_EQ(r->NumTra(), attese) << n;
        EXPECT_FLOAT_EQ(r->HMaxTraX(), 50.0f);
        // No joint is confined: even the middle one, with four beams, has
        // 30 cm beams on 50 cm faces, less than the three quarters needed.
        EXPECT_FALSE(static_cast<bool>(r->Confinato)) << s << " " << n;
        // The capacity-design material comes from the column below; without
        // one the joint is not one of concrete.
        EXPECT_EQ(r->Mater(), s > 0 ? checkdata::MatCA : checkdata::MatMuratura);
        EXPECT_EQ(static_cast<bool>(r->StaffePilSup), s == 0);
    }
    checkdata::TNodoStru::FileChiudi();
    EXPECT_EQ(k, 36);
}

// A joint at the head (or the foot) of a circular column takes the
// column's diameter as its sides: the type's D1, as the analysis and the
// column check read it (it took twice D1, checking the joint of a 40 cm
// column on 80 x 80).
TEST(GeneraNodiStrutturali, PilastroCircolareSulSuoDiametro)
{
    auto e = esempio_test::EsempioCondiviso("checks_genera_nodo_circolare");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    // A column of the first storey made circular, 40 cm across.
    vantor2::TSezione c = m.EditorTipologie.Tipologia(1);
    c.Forma = 'C', c.Nome = "D40";
    c.D[1] = 40, c.D[2] = 0;
    const int tCirc = m.AggiungiTipologia(c);
    int glob = 0;
    for (int n = 1; n <= m.GestioneAste.numElementi(1) && glob == 0; ++n)
        if (m.GestioneAste.getAsta1(1, n).Sezione == 1 && m.GestioneAste.getAsta1(1, n).Filo1 ==
                                                               m.GestioneAste.getAsta1(1, n).Filo2) {
            m.GestioneAste.setTipSezione(1, n, tCirc);
            glob = m.GestioneAste.getIdGlobale(1, n);
        }
    ASSERT_GT(glob, 0);
    GeneraNodiStrutturali(m, *e->Calcolo.GetPSefInput());
    checkdata::TNodoStru::FileApri(false);
    const int64_t n = checkdata::TNodoStru::FileSize();
    auto r = std::make_unique<checkdata::TNodoStru>();
    int circolari = 0;
    for (int64_t k = 0; k < n; ++k) {
        r->FileRead(k);
        if (r->NumPilInf == glob || (r->NumPilInf == 0 && r->NumPilSup == glob)) {
            ++circolari;
            EXPECT_FLOAT_EQ(r->xy_width, 40.0f);
            EXPECT_FLOAT_EQ(r->xy_height, 40.0f);
        } else {
            EXPECT_FLOAT_EQ(r->xy_width, 50.0f);
        }
    }
    checkdata::TNodoStru::FileChiudi();
    EXPECT_GE(circolari, 1);
}

// ---------------------------------------------------------------------------
TEST(GeneraVolte, VoltaSuDueMuriEVoltaSenzaAppoggi)
{
    TModelloPiccolo t("checks_genera_volte");
    auto& m = t.m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(400, 0);
    m.AggiungiFiloFisso(400, 300);
    m.AggiungiFiloFisso(0, 300);
    m.AggiungiFiloFisso(800, 0);
    m.AggiungiFiloFisso(800, 300);
    // Walls on the sides 2-3 and 4-1 of the first vault; the second vault
    // (2, 5, 6, 3) has a wall on one side only.
    m.InserisciMuro(2, 3, 1, 40, 4, 1);
    m.InserisciMuro(4, 1, 1, 40, 4, 1);
    m.InserisciSolaio(m.Volte, {1, 2, 3, 4}, 1, 0);
    const int senza = m.InserisciSolaio(m.Volte, {2, 5, 6, 3}, 1, 0);
    m.Volte.setNumPlat(senza, 1, 77);
    m.InserisciCarico([] { nubrel::TCarico c; c.Filo1 = 1; c.Filo2 = 2; c.Tipo = 5; return c; }(), 1);
    m.Carichi.settaIndiceVerificheMuro(1, 1, 5);

    GeneraVolte(m);
    GeneraTamponamenti(m);
    const fs::path volte = t.base + ".volte";
    ASSERT_EQ(fs::file_size(volte), DimRecordVolta);
    std::ifstream f(volte, std::ios::binary);
    int32_t v[8] = {};
    f.read(reinterpret_cast<char*>(v), sizeof v);
    char esito = 1;
    f.read(&esito, 1);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2], 1); // wall on 2-3
    EXPECT_EQ(v[3], 2); // wall on 4-1
    EXPECT_EQ(v[4], 2);
    EXPECT_EQ(v[5], 3);
    EXPECT_EQ(v[6], 4);
    EXPECT_EQ(v[7], 1);
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(m.Volte.getMaglia(1, 1).NumPlat, 1);
    EXPECT_EQ(m.Volte.getMaglia(senza, 1).NumPlat, 77);
    EXPECT_FALSE(fs::exists(t.base + ".volte.tmp"));

    EXPECT_TRUE(fs::exists(t.base + ".Tamponamenti"));
    EXPECT_EQ(fs::file_size(t.base + ".Tamponamenti"), 0u);
    EXPECT_EQ(m.Carichi.getCarico(1, 1).IndiceVerificaMuro, 0);

    // Present and not empty: left as it is.
    m.Volte.setNumPlat(1, 1, 9);
    GeneraVolte(m);
    EXPECT_EQ(m.Volte.getMaglia(1, 1).NumPlat, 9);
}

// ---------------------------------------------------------------------------
TEST(GeneraPareti, UnaParetePerMuroNumerataERiscritta)
{
    TModelloPiccolo t("checks_genera_pareti", 2);
    auto& m = t.m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(400, 0);
    m.AggiungiFiloFisso(400, 300);
    m.InserisciPilastro(1, 1, t.tPil);
    m.InserisciMuro(1, 2, 1, 25, 0, 1);
    m.InserisciMuro(2, 3, 1, 30, 4, 1);
    m.InserisciMuro(1, 2, 2, 25, 0, 1);
    fs::remove(t.base + ".Pareti");
    GeneraPareti(m, t.sef);
    checkdata::TParete::FileApri(false);
    ASSERT_EQ(checkdata::TParete::FileSize(), 3);
    auto p = std::make_unique<checkdata::TParete>();
    // Storey by storey, wall by wall.
    const int attesi[3][2] = {{1, 1}, {1, 2}, {2, 1}};
    for (int k = 0; k < 3; ++k) {
        p->FileRead(k);
        EXPECT_EQ(p->Elem.Conta(), 1);
        EXPECT_EQ(p->Elem.Id[1].LocPia, attesi[k][0]);
        EXPECT_EQ(p->Elem.Id[1].LocNum, attesi[k][1]);
        EXPECT_EQ(m.Muri.getMuro(attesi[k][1], attesi[k][0]).IndiceVerifica, k + 1);
    }
    // The concrete wall with a 30 cm column at its start: measured from the
    // column's face.
    p->FileRead(0);
    EXPECT_EQ(p->Mater, checkdata::MatCA);
    EXPECT_TRUE(p->NewVer);
    EXPECT_EQ(p->NatPilIn, checkdata::NP_PilCa);
    EXPECT_FLOAT_EQ(p->ConIn, 30.0f);
    EXPECT_FLOAT_EQ(p->Luce, 400.0f - 15.0f);
    EXPECT_FLOAT_EQ(p->Spess, 25.0f);
    // The masonry wall: its own thickness and rule set, full length.
    p->FileRead(1);
    EXPECT_EQ(p->Mater, checkdata::MatMuratura);
    EXPECT_FLOAT_EQ(p->Luce, 300.0f);
    EXPECT_FLOAT_EQ(p->Spess, 30.0f);
    checkdata::TParete::FileChiudi();
}

TEST(GeneraCampate, TraveSuMuroNonProsegueNelNodo)
{
    TModelloPiccolo t("checks_genera_muro_sotto");
    auto& m = t.m;
    for (int i = 0; i < 3; ++i)
        m.AggiungiFiloFisso(500.0f * static_cast<float>(i), 0);
    m.InserisciPilastro(1, 1, t.tPil);
    m.InserisciPilastro(3, 1, t.tPil);
    m.InserisciTrave(1, 2, 1, t.tTra);
    m.InserisciTrave(2, 3, 1, t.tTra);
    ASSERT_EQ(t.Campate().size(), 1u);
    // A wall under the second beam: the beam resting on it is a span of its own.
    m.InserisciMuro(2, 3, 1, 30, 0, 1);
    EXPECT_EQ(t.Campate().size(), 2u);
}

TEST(GeneraColonne, DuttilitaSoloSullaColonnaPiuBassaDelFilo)
{
    TModelloPiccolo t("checks_genera_duttilita", 2);
    auto& m = t.m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(500, 0);
    for (int f = 1; f <= 2; ++f) {
        m.InserisciPilastro(f, 1, t.tPil);
        m.InserisciPilastro(f, 2, t.tPil);
        m.GestioneNodi.setVincoliEsterni(0, f, 63);
    }
    m.InserisciTrave(1, 2, 1, t.tTra);
    m.InserisciTrave(1, 2, 2, t.tTra);
    auto& pref = checkdata::PreferenzeVerifiche().Varie.TipoVerificaDuttilita;
    const auto prima = pref;
    pref = 1;
    const auto c = t.Colonne();
    pref = prima;
    ASSERT_EQ(c.size(), 4u);
    checkdata::TColonna::FileApri(false);
    auto r = std::make_unique<checkdata::TColonna>();
    int conDuttilita = 0;
    for (int k = 0; k < 4; ++k) {
        r->FileRead(k);
        if (r->EseguiDuttilita) {
            ++conDuttilita;
            EXPECT_EQ(r->PNp, 0); // the lowest column of its line
        }
    }
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(conDuttilita, 2);
}

TEST(GeneraColonne, FileDanneggiatoSegnalatoENonToccato)
{
    TModelloPiccolo t("checks_genera_danneggiato");
    auto& m = t.m;
    m.AggiungiFiloFisso(0, 0);
    m.InserisciPilastro(1, 1, t.tPil);
    ASSERT_EQ(t.Colonne().size(), 1u);
    const fs::path nome = t.base + ".Colonne";
    // A count beyond the slot table.
    {
        std::fstream f(nome, std::ios::binary | std::ios::in | std::ios::out);
        const int64_t n = 99999;
        f.write(reinterpret_cast<const char*>(&n), sizeof n);
    }
    const auto dim = fs::file_size(nome);
    try {
        GeneraColonne(m, t.sef);
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("Archivio.Colonne\" è danneggiato"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fs::file_size(nome), dim);
    // Cut short inside the slot table.
    fs::resize_file(nome, 100);
    EXPECT_THROW(GeneraColonne(m, t.sef), vantor::EMovra);
    EXPECT_EQ(fs::file_size(nome), 100u);
}

namespace {

// The strengthening fields of every span record, in record order.
struct TRinforziLetti {
    int32_t IdRes = 0, IdAll = 0;
    bool Flessione = false;
    checkdata::TCampataColonnaVerSle VerSle;
};
std::vector<TRinforziLetti> RinforziCampateScritte()
{
    std::vector<TRinforziLetti> r;
    checkdata::TCampata::FileApri(false);
    const auto n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        const auto v = c->Mat_CA.V();
        r.push_back({v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_Res),
                     v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All),
                     v.Bool(checkdata::TCampata_Mat_CA::EseguireVerFlessione), c->VerSle});
    }
    checkdata::TCampata::FileChiudi();
    return r;
}

} // namespace

// Under a seismic assessment the spans keep the strengthening of their
// section type (by number from 1): resins under the foundation (kind 12),
// enlargements and strengthening of the section (13, 16 to 19). An enlarged
// unreinforced foundation is checked in bending, an enlarged span is not
// checked in service; a design keeps none of them.
TEST(GeneraCampate, RinforziDelleCampateNellaValutazione)
{
    TModelloPiccolo t("checks_genera_rinforzi");
    auto& m = t.m;
    const auto tipo = [&](uint8_t k) {
        vantor2::Consolidamento_Record r;
        r.Nome = "Rinforzo " + std::to_string(k);
        r.Tipo = k;
        return m.EditorConsolidamenti.Aggiungi(r) + 1;
    };
    const int resine = tipo(vantor2::ctResineAumentoPortanza), allargFond = tipo(vantor2::ctAllargamentoSezione),
              rinforzo = tipo(vantor2::ctRinforzoTrave), camicia = tipo(vantor2::ctAllargamentoPilastro);
    ASSERT_EQ(m.EditorConsolidamenti.Conta(), 4);
    const auto sezione = [&](char forma, std::vector<int> rinforzi, const std::string& nome) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(forma);
        s.Nome = nome;
        s.NumMateriale = 1;
        s.D[1] = 40, s.D[2] = 30, s.D[3] = 30, s.D[4] = 0, s.D[5] = 0;
        s.H[1] = 30, s.H[2] = 50;
        if (forma == 'R')
            s.D[2] = 50;
        s.Fondazione = forma == 'F';
        s.FondNonArmata = forma == 'F';
        s.NumConsolidamenti = static_cast<uint8_t>(rinforzi.size());
        for (std::size_t k = 0; k < rinforzi.size(); ++k)
            s.Consolidamenti[static_cast<int>(k + 1)] = static_cast<uint8_t>(rinforzi[k]);
        return m.AggiungiTipologia(s);
    };
    // Entry 3 of the beam names a type the table does not hold.
    const int fAllargata = sezione('F', {resine, allargFond}, "Fondazione allargata");
    const int fSemplice = sezione('F', {camicia}, "Fondazione non armata");
    const int trave = sezione('R', {rinforzo, camicia, 9}, "Trave rinforzata");
    const int travePlain = sezione('R', {}, "Trave");
    // Four separate beams 500 cm long, 1000 cm apart.
    for (int i = 0; i < 8; ++i)
        m.AggiungiFiloFisso(500.0f * static_cast<float>(i % 2), 1000.0f * static_cast<float>(i / 2));
    m.InserisciTrave(1, 2, 0, fAllargata);
    m.InserisciTrave(3, 4, 0, fSemplice);
    m.InserisciTrave(5, 6, 1, trave);
    m.InserisciTrave(7, 8, 1, travePlain);

    struct {
        nubrel::TTipoCalcoloIndicatore intervento;
        std::array<std::array<int32_t, 2>, 4> id; // {Id_Res, Id_All} by span
        std::array<bool, 4> flessione;
    } casi[] = {
        {nubrel::TTipoCalcoloIndicatore::Progetto, {{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
         {false, false, true, true}},
        {nubrel::TTipoCalcoloIndicatore::Vulnerabilita, {{{resine, allargFond}, {-1, -1}, {-1, rinforzo}, {-1, -1}}},
         {true, false, true, true}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.intervento));
        m.ModificaDatiGenerali(
            [&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = c.intervento; });
        const auto liste = t.Campate();
        ASSERT_EQ(liste.size(), 4u);
        const auto r = RinforziCampateScritte();
        ASSERT_EQ(r.size(), 4u);
        // Spans are written foundation last.
        const std::size_t ordine[4] = {2, 3, 0, 1};
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& s = r[ordine[k]];
            EXPECT_EQ(s.IdRes, c.id[k][0]) << k;
            EXPECT_EQ(s.IdAll, c.id[k][1]) << k;
            EXPECT_EQ(s.Flessione, c.flessione[k]) << k;
        }
        // No service check of an enlarged section; without its enlargement
        // the beam takes what the preferences give the plain one.
        if (c.intervento == nubrel::TTipoCalcoloIndicatore::Progetto) {
            EXPECT_EQ(r[0].VerSle, r[1].VerSle);
        } else {
            EXPECT_EQ(r[0].VerSle, checkdata::TCampataColonnaVerSle{});
            EXPECT_EQ(r[2].VerSle, checkdata::TCampataColonnaVerSle{});
        }
    }
}

// The nature of the column under a span: masonry (NP_PilM) by the
// material of its section, not by its outline. A steel profile is no
// masonry column; it was taken for one, and a masonry column for a
// concrete one.
TEST(GeneraElementiVerifiche, PilastroInMuraturaDalMateriale)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    const int t = m->Pilastri.getPilastro(5, 1).Sezione;
    vantor2::TSezione s;
    m->EditorTipologie.getTipologia(t, s);
    struct Caso {
        char forma;
        vantor2::TTipoMateriale materiale;
        uint8_t sotto, sopra;
    };
    const Caso casi[] = {
        {'R', vantor2::TTipoMateriale::Cls, checkdata::NP_PilCa, checkdata::NP_PilCaSu},
        {'R', vantor2::TTipoMateriale::Muratura, checkdata::NP_PilM, checkdata::NP_PilMSu},
        {'M', vantor2::TTipoMateriale::AcciaioCarpenteria, checkdata::NP_PilCa, checkdata::NP_PilCaSu},
    };
    const corlin::TSefInput sef{};
    for (const auto& c : casi) {
        vantor2::TSezione x = s;
        x.Forma = c.forma;
        x.TipoMateriale = static_cast<uint8_t>(c.materiale);
        m->ModificaTipologia(t, x);
        const genver::TContesto ctx(*m, sef);
        uint8_t nat = 99;
        EXPECT_GT(ctx.LarghezzaPilastroSuDirezione(1, 5, 0.0, nat), 0.0f) << c.forma;
        EXPECT_EQ(nat, c.sotto) << c.forma;
        // At the foot of the column (storey 0) only the column above.
        ctx.LarghezzaPilastroSuDirezione(0, 5, 0.0, nat);
        EXPECT_EQ(nat, c.sopra) << c.forma;
    }
}
