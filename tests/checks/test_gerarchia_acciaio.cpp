// Hierarchy of strengths at steel nodes: the capacity-design object on a
// node of two HE 200 B columns and two IPE beams against the hand figures
// of riferimenti/gerarchia_acciaio.py (plastic moduli of the profile table,
// γM0 1.05, the columns' reduction by N of EN 1993-1-1 6.2.9.1); its block
// written and read back, and cut short or damaged; and the check run on the
// framed example with its central line of steel, whose nodes store the
// block in ".GerResRis" and the ratios in the node record.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/quarnet/Tervo_class.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Strutture.h"

namespace fs = std::filesystem;

namespace {

struct TCasoGerAcc {
    const char* nome;
    const char* colonna;
    double fyc;
    const char* trave;
    double fyb;
    bool forte;        // the beams bend the columns about their strong axis
    double nInf, nSup; // kN, compression
    int norma, classe;
    double gammaRd;
    double mnInf, mnSup, mplB, rapporto; // hand figures (kNm)
    bool verificata;
};

// Columns with the strong axis along X; the beams along Y bend them about
// y-y, those along X about z-z.
quarnet::Ttervo_Class NodoGerAcc(const TCasoGerAcc& c)
{
    quarnet::Ttervo_Class t;
    t.Clear();
    quarnet::TTervo_DatiGenerali g;
    g.Norma = static_cast<vantor::TNormativa>(c.norma);
    g.ClasseDuttilita = static_cast<uint8_t>(c.classe);
    g.GammaRd = c.gammaRd;
    g.Titolo = "Filo 5 Piano 1 e un titolo lungo";
    t.SetDatiGenerali(g);
    t.SetMateriale(1, {"Pilastri", c.fyc, 1.05});
    t.SetMateriale(2, {"Travi", c.fyb, 1.05});
    t.AddTipologia(1, {"Colonna", 1, c.colonna, "", 0});
    t.AddTipologia(2, {"Trave", 2, c.trave, "", 0});
    t.AddPilastro({1, "Pilastro 10", 1, 0.0, 1000 * c.nInf, false});
    t.AddPilastro({2, "Pilastro 20", 1, 0.0, 1000 * c.nSup, true});
    const double a = c.forte ? 90.0 : 0.0;
    t.AddAsta({3, "Trave 30-1", 2, a, 0.0, false});
    t.AddAsta({4, "Trave 31-2", 2, a + 180.0, 0.0, false});
    t.Calcolo();
    return t;
}

const TCasoGerAcc CasiGerAcc[] = {
    {"forte", "HE 200 B", 355, "IPE 240", 355, true, 600, 300, 5, 2, 1.1, 189.862, 217.260, 123.946, 1.4930, true},
    {"debole", "HE 200 B", 355, "IPE 240", 355, false, 1000, 300, 5, 2, 1.1, 99.593, 103.390, 123.946, 0.7444, false},
    {"misto", "HE 200 B", 275, "IPE 300", 275, true, 400, 200, 3, 1, 1.3, 153.106, 168.300, 164.581, 0.7511, false},
};

// The outline of the section routine meets the table's moduli within 1 %.
constexpr double TolGerAcc = 0.01;

} // namespace

TEST(GerarchiaAcciaio, NodoDiDuePilastriEDueTraviComeACalcoloAMano)
{
    for (const auto& c : CasiGerAcc) {
        SCOPED_TRACE(c.nome);
        const auto t = NodoGerAcc(c);
        quarnet::Ttervo_Export e;
        t.Esporta(e);
        EXPECT_EQ(e.DatiGen.Titolo.size(), 20u);
        const int k = c.forte ? 1 : 0;
        const auto& d = e.Risultati.Dir[k];
        const auto& altra = e.Risultati.Dir[1 - k];
        ASSERT_TRUE(d.Eseguita);
        EXPECT_FALSE(altra.Eseguita);
        EXPECT_EQ(altra.Rapporto, 100000.0);
        ASSERT_EQ(d.Contributi.size(), 4u);
        for (const auto& m : d.Contributi) {
            const double atteso = m.Colonna ? (m.Indice == 1 ? c.mnInf : c.mnSup) : c.mplB;
            EXPECT_NEAR(m.MRd / 1e6, atteso, TolGerAcc * atteso) << m.Indice;
            EXPECT_EQ(m.Asse, m.Colonna && !c.forte ? 'z' : 'y');
        }
        EXPECT_NEAR(d.SommaMc / 1e6, c.mnInf + c.mnSup, TolGerAcc * (c.mnInf + c.mnSup));
        EXPECT_NEAR(d.SommaMb / 1e6, 2 * c.mplB, TolGerAcc * 2 * c.mplB);
        EXPECT_NEAR(d.Rapporto, c.rapporto, 2 * TolGerAcc * c.rapporto);
        EXPECT_EQ(t.RapportoMin(), d.Rapporto);
        EXPECT_EQ(t.Fallita(), !c.verificata);
    }
}

// Sway along a beam between the two axes: a beam at 45 degrees counts in
// both directions; the node's own axes or the global ones; no axial force
// leaves the plastic moment whole; a force beyond the squash load leaves
// nothing.
TEST(GerarchiaAcciaio, TraveObliquaEAssialeLimite)
{
    quarnet::TSezOmbrik s;
    s.P1 = quarnet::ConvertiProfInOmbrikIn("HE 200 B");
    quarnet::CalcolaOmbrik(s);
    EXPECT_DOUBLE_EQ(quarnet::MomentoPlasticoRidotto(s, 'y', 355, 1.05, 0), s.Wply * 355 / 1.05);
    EXPECT_DOUBLE_EQ(quarnet::MomentoPlasticoRidotto(s, 'z', 355, 1.05, -1e3), s.Wplz * 355 / 1.05);
    EXPECT_EQ(quarnet::MomentoPlasticoRidotto(s, 'y', 355, 1.05, 1.01 * s.A * 355 / 1.05), 0.0);

    quarnet::Ttervo_Class t;
    t.SetMateriale(1, {"S355", 355, 1.05});
    t.AddTipologia(1, {"HEB", 1, "HE 200 B", "", 0});
    t.AddPilastro({1, "P1", 1, 0, 0, false});
    t.AddPilastro({2, "P2", 1, 0, 0, true});
    t.AddAsta({3, "T", 1, 45.0, 0, false});
    t.Calcolo();
    EXPECT_TRUE(t.Risultati().Dir[0].Eseguita);
    EXPECT_TRUE(t.Risultati().Dir[1].Eseguita);
    // The node's axes at 60 degrees: a beam at 130 lies along its y (150
    // degrees), 30 degrees off the columns' strong axis (along X), so the
    // columns bend about z-z; along the global axes the same beam counts in
    // Y.
    quarnet::TTervo_DatiGenerali g;
    g.AngoloNodo = 60;
    quarnet::Ttervo_Class u;
    u.SetDatiGenerali(g);
    u.SetMateriale(1, {"S355", 355, 1.05});
    u.AddTipologia(1, {"HEB", 1, "HE 200 B", "", 0});
    u.AddPilastro({1, "P1", 1, 0, 0, false});
    u.AddAsta({2, "T", 1, 130.0, 0, false});
    u.Calcolo();
    EXPECT_FALSE(u.Risultati().Dir[0].Eseguita);
    ASSERT_TRUE(u.Risultati().Dir[1].Eseguita);
    EXPECT_DOUBLE_EQ(u.Risultati().Dir[1].Angolo, 150.0);
    EXPECT_EQ(u.Risultati().Dir[1].Contributi.back().Asse, 'z');
    g.DirezioniGlobali = true;
    u.SetDatiGenerali(g);
    u.Calcolo();
    EXPECT_FALSE(u.Risultati().Dir[0].Eseguita);
    ASSERT_TRUE(u.Risultati().Dir[1].Eseguita);
    EXPECT_DOUBLE_EQ(u.Risultati().Dir[1].Angolo, 90.0);
    // Unknown profile, missing material: Italian errors before any figure.
    EXPECT_THROW(t.AddTipologia(2, {"X", 1, "HE 999 Z", "", 0}), vantor::EMovra);
    EXPECT_THROW(t.AddTipologia(2, {"X", 3, "HE 200 B", "", 0}), vantor::EMovra);
    EXPECT_THROW(t.AddPilastro({4, "P", 7, 0, 0, false}), vantor::EMovra);
}

// The block read back from where it starts gives the same node; one cut
// short anywhere, not ours, or of a later version gives an Italian error.
TEST(GerarchiaAcciaio, BloccoRiletto_ETroncato)
{
    const auto t1 = NodoGerAcc(CasiGerAcc[0]);
    const auto t2 = NodoGerAcc(CasiGerAcc[1]);
    vantor::TFlussoMemoria f;
    f.ScriviInteger(12345); // whatever precedes the blocks
    const int64_t p1 = f.Posizione();
    t1.Salva_Stream(f);
    const int64_t p2 = f.Posizione();
    t2.Salva_Stream(f);
    const auto dati = f.Dati();
    for (const auto& [pos, orig] : {std::pair{p1, &t1}, std::pair{p2, &t2}}) {
        vantor::TFlussoMemoria g(dati);
        g.Posiziona(pos);
        quarnet::Ttervo_Class r;
        r.Apri_Stream(g);
        quarnet::Ttervo_Export a, b;
        r.Esporta(a);
        orig->Esporta(b);
        EXPECT_EQ(a.Risultati, b.Risultati);
        EXPECT_EQ(a.DatiGen, b.DatiGen);
        EXPECT_EQ(a.Pilastri, b.Pilastri);
        EXPECT_EQ(a.Aste, b.Aste);
        EXPECT_EQ(a.Tipologie, b.Tipologie);
        ASSERT_EQ(a.Sezioni.size(), b.Sezioni.size());
        EXPECT_EQ(a.Sezioni[0].Wply, b.Sezioni[0].Wply);
        EXPECT_EQ(r.RapportoMin(), orig->RapportoMin());
    }
    auto errore = [](std::vector<uint8_t> d, int64_t pos) {
        vantor::TFlussoMemoria g(std::move(d));
        g.Posiziona(pos);
        quarnet::Ttervo_Class r;
        try {
            r.Apri_Stream(g);
        } catch (const vantor::EFileDanneggiato& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    // Cut at the header, inside the header, inside the body, one byte short.
    for (int64_t fine : {p1, p1 + 6, p1 + 40, p2 - 1}) {
        auto d = std::vector<uint8_t>(dati.begin(), dati.begin() + fine);
        const auto m = errore(d, p1);
        EXPECT_NE(m.find("gerarchia delle resistenze"), std::string::npos) << fine << ": " << m;
        EXPECT_TRUE(m.find("incompleto") != std::string::npos || m.find("troncato") != std::string::npos) << m;
    }
    EXPECT_NE(errore(dati, 0).find("non riconosciuto"), std::string::npos);
    EXPECT_NE(errore(dati, static_cast<int64_t>(dati.size()) + 100).find("assente"), std::string::npos);
    auto v = dati;
    v[static_cast<std::size_t>(p1) + 4] = 9;
    EXPECT_NE(errore(v, p1).find("versione"), std::string::npos);
    // A count inside the body far beyond the bytes that follow.
    v = dati;
    for (std::size_t i = 0; i < 4; ++i)
        v[static_cast<std::size_t>(p1) + 16 + 4 + 1 + 8 + i] = 0x7f; // the title's length
    EXPECT_NE(errore(v, p1).find("danneggiato"), std::string::npos);
}

// The block keeps the design code in four bytes; a value that no code byte
// holds is a damaged block, not a code to be told apart later.
TEST(GerarchiaAcciaio, CodiceNormativaFuoriDalByte)
{
    vantor::TFlussoMemoria f;
    NodoGerAcc(CasiGerAcc[0]).Salva_Stream(f);
    auto d = f.Dati();
    const std::size_t norma = 16; // after the signature, the version and the body length
    for (const int32_t codice : {300, -1}) {
        for (std::size_t i = 0; i < 4; ++i)
            d[norma + i] = static_cast<uint8_t>(static_cast<uint32_t>(codice) >> (8 * i));
        vantor::TFlussoMemoria g(d);
        quarnet::Ttervo_Class r;
        try {
            r.Apri_Stream(g);
            ADD_FAILURE() << codice << " read as a design code";
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find("danneggiato"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(vantor::NormativaDaIntero(256), vantor::EFileDanneggiato);
    EXPECT_EQ(vantor::NormativaDaIntero(6), vantor::TNormativa::DM2018);
}

namespace {

// The framed example with its central line (fixed line 5) of steel on every
// storey: HE 200 B columns and IPE 300 beams of S275, checked with the
// hierarchy asked for.
struct TEsempioGerAcc {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<checkdata::TNodoStru> nodi;
};

TEsempioGerAcc& EsempioGerAcc()
{
    static TEsempioGerAcc t;
    if (t.e)
        return t;
    t.e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*t.e, "gerarchia_acciaio", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
            s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
            s.PesoSpecifico = 7850;
        });
        auto sezione = [](const std::string& nome, float b, float h, float tw, float tf) {
            vantor2::TSezione s;
            s.Forma = 'I';
            s.Nome = nome;
            s.TipoMateriale = checkdata::MatAcciaio;
            s.NumMateriale = 1;
            s.D[1] = b, s.D[2] = h, s.D[3] = tw, s.D[4] = tf;
            return s;
        };
        const int he = m.AggiungiTipologia(sezione("HE 200 B", 20, 20, 0.9f, 1.5f));
        const int ipe = m.AggiungiTipologia(sezione("IPE 300", 15, 30, 0.71f, 1.07f));
        for (int p = 1; p <= 3; ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
                const auto a = m.GestioneAste.getAsta1(p, n);
                const bool colonna = a.TipoAsta == nubrel::TTipoAsta::Pilastro;
                if ((colonna && a.Filo1 == 5) || (!colonna && (a.Filo1 == 5 || a.Filo2 == 5)))
                    m.GestioneAste.setTipSezione(p, n, colonna ? he : ipe, false);
            }
        // On storey 2 the beam 5-6 is hinged at the column.
        const int g = nubrel::AstaTraDueNodi(m, 5, 2, 6, 2, false, false);
        const auto pn = m.GestioneAste.getPianoNum(g);
        auto& b = m.GestioneAste.MutElem(pn.Piano, pn.Num).Asta;
        (b.Filo1 == 5 ? b.SvincoliIni : b.SvincoliFin) = 32;
    });
    if (!t.e->Riuscito)
        return t;
    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    p.Varie.Gerarchia_Resistenze_Verifica = true;
    checkdata::ImpostaNomeFileTmp(t.e->Base);
    checks::GeneraElementiVerifiche(t.e->Modello, *t.e->Calcolo.GetPSefInput(), t.e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(t.e->Modello, t.e->Base, t.e->Base + ".calcolazione");
    mv.NumThread = 2;
    mv.Esegui(false);
    p = prima;
    checkdata::TNodoStru::FileApri(false);
    t.nodi.resize(static_cast<std::size_t>(checkdata::TNodoStru::FileSize()));
    for (std::size_t k = 0; k < t.nodi.size(); ++k)
        t.nodi[k].FileRead(static_cast<int64_t>(k));
    checkdata::TNodoStru::FileChiudi();
    return t;
}

} // namespace

// The steel nodes of line 5 below the roof: two columns, four IPE 300
// beams, two in each direction (on storey 2 one along X is hinged at the
// column and takes no part). Each beam's Mpl,Rd = 628.4 cm³ · 275 / 1.05
// = 164.58 kNm; the columns bend about z-z along X (Wpl,z 305.8 cm³: at most
// 80.09 kNm each) and about y-y along Y (642.6 cm³: at most 168.30 kNm);
// γRd 1.1 (class B): the ratios are at most 2 · 80.09 / (1.1 · 329.16) =
// 0.442 (with one beam 0.885) and 2 · 168.30 / (1.1 · 329.16) = 0.930, all
// failing.
TEST(GerarchiaAcciaio, NodiDiAcciaioDelleVerifiche)
{
    auto& t = EsempioGerAcc();
    ASSERT_TRUE(t.e->Riuscito);
    int trovati = 0;
    const fs::path ris = t.e->Base + ".GerResRis";
    for (const auto& n : t.nodi) {
        if (n.Mater() != checkdata::MatAcciaio)
            continue;
        SCOPED_TRACE("nodo " + std::to_string(n.Nodo) + " piano " + std::to_string(n.Piano));
        ASSERT_EQ(+n.Nodo, 5);
        if (n.NumPilSup <= 0) {
            EXPECT_FALSE(n.GerRes.VerEseguita); // the roof: one column
            EXPECT_EQ(+n.GerRes.PosRis, -1);
            continue;
        }
        ++trovati;
        ASSERT_TRUE(n.GerRes.VerEseguita);
        ASSERT_GE(+n.GerRes.PosRis, 0);
        vantor::TFlussoFile f(ris, vantor::TFlussoFile::Modo::Leggi);
        f.Posiziona(n.GerRes.PosRis);
        quarnet::Ttervo_Class c;
        c.Apri_Stream(f);
        quarnet::Ttervo_Export e;
        c.Esporta(e);
        EXPECT_EQ(e.DatiGen.Titolo, "Filo 5 Piano " + std::to_string(n.Piano));
        EXPECT_DOUBLE_EQ(e.DatiGen.GammaRd, 1.1);
        ASSERT_EQ(e.Pilastri.size(), 2u);
        const bool cerniera = n.Piano == 2;
        ASSERT_EQ(e.Aste.size(), cerniera ? 3u : 4u);
        const double mplB = 164.58, mplCz = 80.09, mplCy = 168.30;
        for (int k = 0; k < 2; ++k) {
            const auto& d = e.Risultati.Dir[k];
            ASSERT_TRUE(d.Eseguita);
            const int travi = cerniera && k == 0 ? 1 : 2;
            ASSERT_EQ(d.Contributi.size(), 2u + travi);
            EXPECT_NEAR(d.SommaMb / 1e6, travi * mplB, TolGerAcc * travi * mplB);
            for (const auto& m : d.Contributi)
                if (m.Colonna) {
                    const double mpl = k == 0 ? mplCz : mplCy;
                    EXPECT_NEAR(m.MplRd / 1e6, mpl, TolGerAcc * mpl);
                    EXPECT_LE(m.MRd, m.MplRd);
                    EXPECT_GT(m.N, 0); // the columns carry the floors
                }
            const double limite = 2 * (k == 0 ? mplCz : mplCy) / (1.1 * travi * mplB);
            EXPECT_LE(d.Rapporto, limite * (1 + TolGerAcc));
        }
        // The record's sums in daN·cm (1 kNm = 100 daN × 100 cm = 1e4
        // daN·cm), as its report prints them: the beams' plastic moments
        // of the hand figures, the columns' the block's own.
        const int traviX = cerniera ? 1 : 2;
        EXPECT_NEAR(+n.GerRes.SomMrtMinYloc, traviX * mplB * 1e4, TolGerAcc * traviX * mplB * 1e4);
        EXPECT_NEAR(+n.GerRes.SomMrtMinZloc, 2 * mplB * 1e4, TolGerAcc * 2 * mplB * 1e4);
        EXPECT_NEAR(+n.GerRes.SomSollPMinYloc, e.Risultati.Dir[0].SommaMc / 1e6 * 1e4, 1.0);
        EXPECT_NEAR(+n.GerRes.SomSollPMinZloc, e.Risultati.Dir[1].SommaMc / 1e6 * 1e4, 1.0);
        EXPECT_FLOAT_EQ(n.GerRes.ResMiny, static_cast<float>(e.Risultati.Dir[0].Rapporto));
        EXPECT_FLOAT_EQ(n.GerRes.ResMinz, static_cast<float>(e.Risultati.Dir[1].Rapporto));
        EXPECT_TRUE(c.Fallita());
        EXPECT_FALSE(n.GerRes.esito);
        EXPECT_EQ(n.EsitoVerifica, checkdata::EV_KO);
    }
    EXPECT_EQ(trovati, 2);
}

// Checked again with the roof's column counted twice: the roof node gets its
// calculation (its one column on both sides of the sum), the other nodes a
// second block after the first, which stays readable as dead space.
TEST(GerarchiaAcciaio, SecondaVerificaAccodaEUltimoPiano)
{
    auto& t = EsempioGerAcc();
    ASSERT_TRUE(t.e->Riuscito);
    const fs::path ris = t.e->Base + ".GerResRis";
    const auto prima = fs::file_size(ris);
    auto& p = checkdata::PreferenzeVerifiche();
    const auto pref = p;
    p.Varie.Gerarchia_Resistenze_Verifica = true;
    p.Varie.Gerarchia_Resistenze_UltPiaAcc = true;
    checkdata::ImpostaNomeFileTmp(t.e->Base);
    checks::TMotoreVerifiche mv(t.e->Modello, t.e->Base, t.e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.Esegui(false);
    p = pref;
    checkdata::TNodoStru::FileApri(false);
    std::vector<checkdata::TNodoStru> dopo(static_cast<std::size_t>(checkdata::TNodoStru::FileSize()));
    for (std::size_t k = 0; k < dopo.size(); ++k)
        dopo[k].FileRead(static_cast<int64_t>(k));
    checkdata::TNodoStru::FileChiudi();
    ASSERT_EQ(dopo.size(), t.nodi.size());
    EXPECT_GT(fs::file_size(ris), prima);
    auto leggi = [&](int64_t pos) {
        vantor::TFlussoFile f(ris, vantor::TFlussoFile::Modo::Leggi);
        f.Posiziona(pos);
        quarnet::Ttervo_Class c;
        c.Apri_Stream(f);
        quarnet::Ttervo_Export e;
        c.Esporta(e);
        return e;
    };
    int tetto = 0, ripetuti = 0;
    for (std::size_t k = 0; k < dopo.size(); ++k) {
        const auto& a = t.nodi[k];
        const auto& b = dopo[k];
        if (b.Mater() != checkdata::MatAcciaio)
            continue;
        ASSERT_TRUE(b.GerRes.VerEseguita) << b.Piano;
        ASSERT_GE(+b.GerRes.PosRis, static_cast<int64_t>(prima));
        const auto e = leggi(b.GerRes.PosRis);
        if (a.NumPilSup <= 0) {
            ++tetto;
            ASSERT_EQ(e.Pilastri.size(), 2u);
            EXPECT_EQ(e.Pilastri[0].Titolo, e.Pilastri[1].Titolo);
            EXPECT_FALSE(e.DatiGen.PilastriDistinti);
            continue;
        }
        ++ripetuti;
        const auto vecchio = leggi(a.GerRes.PosRis);
        EXPECT_LT(+a.GerRes.PosRis, +b.GerRes.PosRis);
        EXPECT_EQ(vecchio.Risultati, e.Risultati);
    }
    EXPECT_EQ(tetto, 1);
    EXPECT_EQ(ripetuti, 2);
}
