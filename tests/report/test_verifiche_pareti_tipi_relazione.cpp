// The wall and isolator chapters of the report for the kinds no example
// holds: reinforced-masonry piers, cross-laminated timber panels and seismic
// isolators. The masonry example is calculated and checked; the test then
// writes records of those kinds (values of its own choosing) and reads the
// report back: each printed value and outcome is that of the record, a
// check the record does not hold reads "not performed", and records older
// than the calculation give one line and no table.
#include <optional>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/steel/UVerificaIsolatore.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/vantor2/Materiali.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

esempio_test::TEsempioCalcolato& TipiRel()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return *e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "report_pareti_tipi",
                                  [](nubrel::TInputMovra& m) { nubrel::CreaEdificioMuratura(m); });
    if (!e->Riuscito)
        return *e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPareti, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *e;
}

std::string TestoTipiRel(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi,
                         const std::string& nome, report::TEsitoRelazione* out = nullptr,
                         const std::function<void()>& impostazioni = {})
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(e.Base, e.Modello);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "tipi");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    if (impostazioni)
        impostazioni();
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi) {
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    if (out)
        *out = esito;
    return TestoDocumentoRtf(rtf);
}

// The rows of the first table after `etichetta` (caption rows included).
std::vector<std::vector<std::string>> TabellaTipiRel(const std::string& testo, const std::string& etichetta)
{
    std::vector<std::vector<std::string>> righe;
    const auto a = testo.find(etichetta);
    if (a == std::string::npos)
        return righe;
    std::istringstream s(testo.substr(a));
    std::string riga;
    std::getline(s, riga);
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (!righe.empty())
                break;
            continue;
        }
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        righe.push_back(celle);
    }
    return righe;
}

// The text of a chapter: from its heading to `fine` (or the end).
std::string CapitoloTipiRel(const std::string& t, const std::string& titolo, const std::string& fine = "")
{
    const auto a = t.find(titolo);
    if (a == std::string::npos)
        return {};
    const auto b = fine.empty() ? std::string::npos : t.find(fine, a + titolo.size());
    return t.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// The table number of the first "Tabella " label in `t`.
std::string NumeroTabellaTipiRel(const std::string& t)
{
    const auto p = t.find("Tabella ");
    if (p == std::string::npos)
        return {};
    return t.substr(p + 8, t.find('.', p) - p - 8);
}

void SingleTipi(uint8_t* b, std::size_t o, float v) { std::memcpy(b + o, &v, sizeof v); }

// The wall records as the run left them, rewritten on the way out.
struct TRecordParetiTipi {
    std::vector<std::unique_ptr<checkdata::TParete>> Pareti;
    explicit TRecordParetiTipi(const std::string& base)
    {
        checkdata::ImpostaNomeFileTmp(base);
        checkdata::TParete::FileApri(false);
        for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
            Pareti.push_back(std::make_unique<checkdata::TParete>());
            Pareti.back()->FileRead(i);
        }
        checkdata::TParete::FileChiudi();
    }
    void Scrivi(const std::vector<std::unique_ptr<checkdata::TParete>>& v) const
    {
        checkdata::TParete::FileApri(true);
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i]->FileWrite(static_cast<int64_t>(i));
        checkdata::TParete::FileChiudi();
    }
    ~TRecordParetiTipi() { Scrivi(Pareti); }
    std::vector<std::unique_ptr<checkdata::TParete>> Copia() const
    {
        std::vector<std::unique_ptr<checkdata::TParete>> v;
        for (const auto& p : Pareti)
            v.push_back(std::make_unique<checkdata::TParete>(*p));
        return v;
    }
};

// One section case of a reinforced-masonry pier record.
void CasoTipi(uint8_t* b, int caso, float nrd, float mrd, float s, float n, float mm)
{
    namespace Z = checks::SezParete;
    const std::size_t o = Z::Verifica * static_cast<std::size_t>(caso);
    SingleTipi(b, o + Z::NRd, nrd);
    SingleTipi(b, o + Z::MRd, mrd);
    SingleTipi(b, o + Z::Coeff, s);
    SingleTipi(b, o + Z::N, n);
    SingleTipi(b, o + Z::M, mm);
}

} // namespace

// A reinforced-masonry wall of two piers: the compression-with-bending
// table gives the X rows of both piers, then their Y rows, each case with
// its record's figures; the second pier's Y case with the second axial
// force has S 0.80 and reads NV while its other cases read V; the shear
// table prints the record's shear, the reinforcement table the record's
// bars; a third pier the check left without figures reads "n.e.".
TEST(VerificheParetiTipiRelazione, MuraturaArmataStampaIRecordDeiMaschi)
{
    auto& e = TipiRel();
    ASSERT_TRUE(e.Riuscito);
    TRecordParetiTipi rec(e.Base);
    ASSERT_GE(rec.Pareti.size(), 2u);
    auto v = rec.Copia();
    auto& p = *v[1];
    ASSERT_EQ(p.Mater, checkdata::MatMuratura);
    p.TipoMuratura = checkdata::TMuratura_Arm;
    p.NumPezzi = 3;
    p.EsitoVerifica = checkdata::EV_KO;
    p.VerMurArm = {};
    namespace A = checks::MurArm;
    namespace Z = checks::SezParete;
    uint8_t* b1 = p.VerMurArm.data();
    CasoTipi(b1, 0, 52000, 9100, 1.43f, 21000, 3700);
    CasoTipi(b1, 1, 61000, 9800, 2.10f, 33000, 3700);
    CasoTipi(b1, 2, 50000, 410, 10000.0f, 21000, 0); // no moment across the wall
    CasoTipi(b1, 3, 60000, 420, 3.5f, 33000, 120);
    b1[Z::Barre1] = 2;
    b1[Z::Fi1] = 16;
    b1[Z::Barre2] = 2;
    b1[Z::Fi2] = 12;
    b1[Z::Righe2] = 3;
    SingleTipi(b1, Z::Passo2, 40);
    SingleTipi(b1, A::N, -21000);
    SingleTipi(b1, A::V, 5400);
    b1[A::Diametro] = 8;
    SingleTipi(b1, A::Passo, 60);
    b1[A::BarreStrato] = 2;
    SingleTipi(b1, A::fvd, 1.25f);
    SingleTipi(b1, A::Vres, 7900);
    SingleTipi(b1, A::Coeff, 1.46f);
    uint8_t* b2 = b1 + A::Pezzo;
    CasoTipi(b2, 0, 42000, 5100, 1.20f, 18000, 3100);
    CasoTipi(b2, 1, 47000, 5200, 1.30f, 25000, 3100);
    CasoTipi(b2, 2, 41000, 300, 1.10f, 18000, 200);
    CasoTipi(b2, 3, 46000, 310, 0.80f, 25000, 380);
    b2[Z::Codice] = 5;
    b2[Z::Barre1] = 2;
    b2[Z::Fi1] = 14;
    SingleTipi(b2, A::N, -18000);
    SingleTipi(b2, A::V, 6100);
    b2[A::Diametro] = 6;
    SingleTipi(b2, A::Passo, 40);
    b2[A::BarreStrato] = 2;
    SingleTipi(b2, A::fvd, 1.10f);
    SingleTipi(b2, A::Vres, 5000);
    SingleTipi(b2, A::Coeff, 0.82f);
    b2[A::CodArmatura] = 5;
    // The third pier: data the check could not use.
    uint8_t* b3 = b2 + A::Pezzo;
    b3[Z::Codice] = 5;
    b3[A::CodArmatura] = checks::CodMaschioGeometriaNulla;
    rec.Scrivi(v);

    auto& pref = checkdata::PreferenzeVerifiche();
    const auto disp = pref.Slu.PareteMurArm.TipoDispArm;
    pref.Slu.PareteMurArm.TipoDispArm = 2;
    report::TEsitoRelazione esito;
    const std::string t = TestoTipiRel(e, {143, 144, 200}, "muratura_armata.rtf", &esito);
    pref.Slu.PareteMurArm.TipoDispArm = disp;
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string c = CapitoloTipiRel(t, " Verifica Pareti in Muratura Armata.");
    ASSERT_FALSE(c.empty()) << t;
    const std::string n = NumeroTabellaTipiRel(c);
    ASSERT_FALSE(n.empty()) << c;

    const auto geo = TabellaTipiRel(c, "Tabella " + n + ".I\n");
    ASSERT_EQ(geo.size(), 2u) << c;
    EXPECT_EQ(geo[1][0], "2");
    EXPECT_EQ(geo[1][2], std::to_string(p.Ni) + ", " + std::to_string(p.Nf));

    const auto pf = TabellaTipiRel(c, "Tabella " + n + ".II\n");
    ASSERT_EQ(pf.size(), 2u + 6u) << c; // group and caption rows, three piers in X and in Y
    EXPECT_EQ(pf[0][5], "Nsd [daN]");
    EXPECT_EQ(pf[1][5], "C. 1");
    const std::vector<std::vector<std::string>> attese = {
        {"2", "X", "1", "21000", "33000", "3700", "3700", "52000", "61000", "9100", "9800", "1.43", "2.10", "V", "V"},
        {"", "", "2", "18000", "25000", "3100", "3100", "42000", "47000", "5100", "5200", "1.20", "1.30", "V", "V"},
        {"", "", "3", "-", "-", "-", "-", "-", "-", "-", "-", "n.e.", "n.e.", "NV", "NV"},
        {"", "Y", "1", "21000", "33000", "0", "120", "50000", "60000", "410", "420", "-", "3.50", "V", "V"},
        {"", "", "2", "18000", "25000", "200", "380", "41000", "46000", "300", "310", "1.10", "0.80", "V", "NV"},
        {"", "", "3", "-", "-", "-", "-", "-", "-", "-", "-", "n.e.", "n.e.", "NV", "NV"}};
    for (std::size_t r = 0; r < attese.size(); ++r) {
        SCOPED_TRACE(r);
        const auto& a = pf[2 + r];
        ASSERT_EQ(a.size(), 17u);
        EXPECT_EQ(a[0], attese[r][0]);
        EXPECT_EQ(a[3], attese[r][1]);
        for (std::size_t k = 2; k < attese[r].size(); ++k)
            EXPECT_EQ(a[2 + k], attese[r][k]) << "colonna " << 2 + k;
    }

    const auto ts = TabellaTipiRel(c, "Tabella " + n + ".III\n");
    ASSERT_EQ(ts.size(), 4u) << c;
    EXPECT_EQ(ts[0][6], "fvk [daN/cm²]");
    EXPECT_NE(c.find("resistenza caratteristica a taglio in presenza di compressione"), std::string::npos);
    // The shear check's axial force, stored with compression negative, is
    // printed with compression positive as in the bending table.
    EXPECT_EQ(ts[1], (std::vector<std::string>{"2", geo[1][1], geo[1][2], "1", "21000", "5400", "1.25", "7900",
                                               "1.46", "V"}));
    EXPECT_EQ(ts[2][8], "0.82");
    EXPECT_EQ(ts[2][9], "NV");
    EXPECT_EQ(ts[3][4], "-");
    EXPECT_EQ(ts[3][8], "n.e.");
    EXPECT_EQ(ts[3][9], "NV");

    const auto arm = TabellaTipiRel(c, "Tabella " + n + ".IV\n");
    ASSERT_EQ(arm.size(), 5u) << c;
    EXPECT_EQ(arm[1][5], "Bordi");
    EXPECT_EQ(arm[2][4], "2Ø8/60 cm");
    EXPECT_EQ(arm[2][5], "2Ø16");
    EXPECT_EQ(arm[2][6], "2Ø12/40 cm");
    EXPECT_EQ(arm[3][5], "2Ø14");
    EXPECT_EQ(arm[3][6], "-");
    EXPECT_EQ(arm[4][4], "-");
    EXPECT_EQ(arm[4][5], "-");

    // The masonry chapter leaves the reinforced wall out.
    const std::string mur = TestoTipiRel(e, {143, 144, 199}, "muratura_senza_armata.rtf");
    const auto geoMur = TabellaTipiRel(mur, "Tabella " + NumeroTabellaTipiRel(mur) + ".I\n");
    ASSERT_FALSE(geoMur.empty()) << mur;
    for (const auto& r : geoMur)
        EXPECT_NE(r[0], "2");
}

// Cross-laminated panels: a wall whose model type is a panel prints its
// block with the summaries its record keeps (the governing ratio and the
// outcome of each), a check not kept reads "non eseguita", and a panel
// without any summary reads "Verifiche non effettuate", never a table of
// zeros. The panel is not reported as reinforced masonry, which is its
// kind in the model.
TEST(VerificheParetiTipiRelazione, PannelliXlamDaiRiepiloghiDelRecord)
{
    auto& e = TipiRel();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    TRecordParetiTipi rec(e.Base);
    ASSERT_GE(rec.Pareti.size(), 3u);
    vantor2::TTipoMuraturaArmata xl;
    xl.Nome = "CLT 100";
    xl.Tipo = 5;
    xl.Strati = {{30, 0, 1}, {40, 90, 1}, {30, 0, 1}};
    const int tipo = m.TipiMuraturaArmata.Aggiungi(xl);
    auto v = rec.Copia();
    std::vector<std::pair<checkdata::TListaElem_Id, int32_t>> muri;
    for (std::size_t w : {std::size_t{1}, std::size_t{2}}) {
        auto& p = *v[w];
        ASSERT_GE(p.Elem.Conta(), 1);
        const auto id = p.Elem.Id[1];
        auto& muro = m.Muri.MutElem(id.LocPia, id.LocNum);
        muri.push_back({id, muro.TipoMuraturaArmata});
        muro.TipoMuraturaArmata = tipo;
        // The first panel is a timber record, which keeps the summaries;
        // the second keeps the reinforced-masonry kind that the generator
        // gives the model's panels, whose records hold no summary.
        if (w == 1)
            p.Mater = checkdata::MatLegno;
        else
            p.TipoMuratura = checkdata::TMuratura_Arm;
        p.Xlam = {};
    }
    auto& x = v[1]->Xlam;
    x.RVx.effettuata = true;
    x.RVx.coefficiente_globale = 0.62f;
    x.RVx.id_nodo = 14;
    x.RVx.id_comb = 3;
    x.RV_T[0].effettuata = true;
    x.RV_T[0].coefficiente_globale = 1.15f;
    x.RV_T[0].id_nodo = 9;
    x.RV_T[0].id_comb = 5;
    rec.Scrivi(v);

    report::TEsitoRelazione esito;
    const std::string t = TestoTipiRel(e, {143, 144, 800, 200}, "xlam.rtf", &esito);
    for (const auto& [id, vecchio] : muri)
        m.Muri.MutElem(id.LocPia, id.LocNum).TipoMuraturaArmata = vecchio;
    ASSERT_TRUE(esito.scritto);
    const std::string c = CapitoloTipiRel(t, " Verifica Pareti Xlam.");
    ASSERT_FALSE(c.empty()) << t;
    const std::string nome2 = "Parete 2 - Fili " + std::to_string(v[1]->Ni) + ", " + std::to_string(v[1]->Nf) +
                              " - " + m.DatiGenModello.getNomePiano(v[1]->Piano);
    const std::string nome3 = "Parete 3 - Fili " + std::to_string(v[2]->Ni) + ", " + std::to_string(v[2]->Nf);
    ASSERT_NE(c.find(nome2), std::string::npos) << c;
    ASSERT_NE(c.find(nome3), std::string::npos) << c;
    EXPECT_NE(c.find("Classe di Servizio 1 - Pannello CLT 100: 3 strati, spessore 100 mm"), std::string::npos) << c;
    const std::string blocco2 = CapitoloTipiRel(c, nome2, nome3);
    EXPECT_NE(blocco2.find("VERIFICHE EFFETTUATE CON ESITO NEGATIVO"), std::string::npos) << blocco2;
    const auto r = TabellaTipiRel(blocco2, nome2);
    ASSERT_EQ(r.size(), 13u) << blocco2;
    EXPECT_EQ(r[1], (std::vector<std::string>{"Tensioni normali dir. X", "14", "3", "0.62", "V"}));
    EXPECT_EQ(r[2][3], "non eseguita");
    EXPECT_EQ(r[3], (std::vector<std::string>{"Taglio 1", "9", "5", "1.15", "NV"}));
    // After the table, the panel module's summary of each check: the failed
    // one named, its governing case and ratio as the record keeps them.
    EXPECT_NE(blocco2.find("Verifica di Taglio 1 FALLITA."), std::string::npos) << blocco2;
    const std::string dettaglio = CapitoloTipiRel(blocco2, "Verifica NON RIUSCITA.");
    EXPECT_NE(dettaglio.find("Nodo più gravoso"), std::string::npos) << blocco2;
    EXPECT_NE(dettaglio.find("1.15"), std::string::npos) << dettaglio;
    EXPECT_NE(blocco2.find("Verifica Deformabilità istantanea non effettuata"), std::string::npos) << blocco2;
    const std::string blocco3 = CapitoloTipiRel(c, nome3);
    EXPECT_NE(blocco3.find("Verifiche non effettuate"), std::string::npos) << blocco3;
    EXPECT_EQ(blocco3.find('|'), std::string::npos) << blocco3;
    // No reinforced-masonry wall is left: the chapter says so in one line.
    const std::string arm = CapitoloTipiRel(t, " Verifica Pareti in Muratura Armata.", " Verifica Pareti Xlam.");
    EXPECT_EQ(arm.find('|'), std::string::npos) << arm;
    EXPECT_NE(arm.find("nessuna parete in muratura armata ha risultati di verifica"), std::string::npos) << arm;
}

// Seismic isolators: the column file holds an elastomeric isolator, a
// slider and an isolator the run never checked. Each table lists the kinds
// it is for, with the figures and outcomes of the records; the unchecked
// isolator is named, not printed as checked.
TEST(VerificheParetiTipiRelazione, IsolatoriDaiRecord)
{
    auto& e = TipiRel();
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    const fs::path file = e.Base + ".Colonne";
    const fs::path copia = e.Base + ".Colonne.copia";
    std::vector<std::unique_ptr<checkdata::TColonna>> prima;
    if (fs::exists(file)) {
        checkdata::TColonna::FileApri(false);
        for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
            prima.push_back(std::make_unique<checkdata::TColonna>());
            prima.back()->FileRead(k);
        }
        checkdata::TColonna::FileChiudi();
    }
    auto isolatore = [](uint8_t tipo, uint8_t esito, int32_t filo) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->Mater = checkdata::MatAcciaio;
        c->Mat_ME.Isolatore = true;
        c->Piano = 1;
        c->Filo = filo;
        c->Tipologia = 3;
        c->EsitoVerifica = esito;
        c->Mat_ME.InIso.Tipo = tipo;
        return c;
    };
    std::vector<std::unique_ptr<checkdata::TColonna>> v;
    for (const auto& c : prima)
        v.push_back(std::make_unique<checkdata::TColonna>(*c));
    const int base = static_cast<int>(v.size());
    auto a = isolatore(1, checkdata::EV_KO, 7);
    auto& in = a->Mat_ME.InIso;
    auto& o = a->Mat_ME.OutIso;
    in.S1 = 12.5f;
    in.S2x = 3.25f;
    in.S2y = 3.5f;
    in.NdmaxSLU = 45000;
    o.CarVMaxSLU = 90000;
    o.CoeffSicCarVSLU = 2;
    o.SoDmaxAmplSLU = 18.5f;
    in.SoMaxSLU = 25;
    o.CoeffSicSoSLU = 1.25f;
    o.sigS = 1200;
    in.fyk = 2750;
    o.CoeffSicSigM = 1.75f;
    in.gamStar = 3.5f;
    o.gamT = 4.25f;
    o.gamS = 2.5f;
    o.CodeDefT3 = 1;
    o.CarVcrit = 250000;
    o.CoeffSicInst = 5.5f;
    in.NdmaxSLE = 30000;
    in.CarVMaxSLE = 60000;
    o.CoeffSicCarVSLE = 2;
    o.SoDmaxAmplSLE = 8;
    in.SoMaxSLE = 10;
    o.CoeffSicSoSLE = 1.25f;
    v.push_back(std::move(a));
    auto b = isolatore(3, checkdata::EV_KO, 8);
    b->Mat_ME.InIso.NdmaxSLU = 20000;
    b->Mat_ME.OutIso.CarVMaxSLU = 18000;
    b->Mat_ME.OutIso.CoeffSicCarVSLU = 0.9f;
    b->Mat_ME.OutIso.CodeCarVSLU = 1;
    v.push_back(std::move(b));
    v.push_back(isolatore(1, checkdata::EV_None, 9));
    auto scrivi = [](const std::vector<std::unique_ptr<checkdata::TColonna>>& r) {
        checkdata::TColonna::FileApri(true);
        for (std::size_t k = 0; k < r.size(); ++k)
            r[k]->FileWrite(static_cast<int64_t>(k));
        checkdata::TColonna::FileChiudi();
    };
    scrivi(v);
    report::TEsitoRelazione esito;
    const std::string t = TestoTipiRel(e, {106, 251}, "isolatori.rtf", &esito);

    // Records of another calculation: one line, no table.
    std::optional<esempio_test::TCalcoloRipetuto> ripetuto(std::in_place, e.Base, e.Modello);
    report::TEsitoRelazione esitoVecchi;
    const std::string vecchi = TestoTipiRel(e, {106, 251}, "isolatori_vecchi.rtf", &esitoVecchi);
    ripetuto.reset();
    if (prima.empty())
        fs::remove(file);
    else
        scrivi(prima);

    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string c = CapitoloTipiRel(t, " Verifica Isolatori sismici.");
    ASSERT_FALSE(c.empty()) << t;
    const std::string n = NumeroTabellaTipiRel(c);
    const std::string piano = e.Modello.DatiGenModello.getNomePiano(1);
    const std::string ia = std::to_string(base + 1), ib = std::to_string(base + 2), ic = std::to_string(base + 3);
    using R = std::vector<std::string>;
    const auto t1 = TabellaTipiRel(c, "Tabella " + n + ".I\n");
    ASSERT_EQ(t1.size(), 2u) << c;
    EXPECT_EQ(t1[0], (R{"Pilastro", "Asta", "Imp.", "Fili", "Tipo Sez.", "S1", "S2x", "S2y"}));
    EXPECT_EQ(t1[1], (R{ia, "", piano, "7", "3", "12.50", "3.25", "3.50"}));
    const auto t2 = TabellaTipiRel(c, "Tabella " + n + ".II\n");
    ASSERT_EQ(t2.size(), 3u) << c;
    EXPECT_EQ(t2[1], (R{ia, "", piano, "7", "3", "Isolatore", "45000.00", "90000.00", "2.00", "V"}));
    EXPECT_EQ(t2[2], (R{ib, "", piano, "8", "3", "Scivolatore", "20000.00", "18000.00", "0.90", "NV"}));
    const auto t3 = TabellaTipiRel(c, "Tabella " + n + ".III\n");
    ASSERT_EQ(t3.size(), 2u) << c;
    EXPECT_EQ(t3[1], (R{ia, "", piano, "7", "3", "18.50", "25.00", "1.25", "V"}));
    const auto t4 = TabellaTipiRel(c, "Tabella " + n + ".IV\n");
    ASSERT_EQ(t4.size(), 2u) << c;
    EXPECT_EQ(t4[1], (R{ia, "", piano, "7", "3", "45000.00", "1200.00", "2750.00", "1.75", "V"}));
    const auto t5 = TabellaTipiRel(c, "Tabella " + n + ".V\n");
    ASSERT_EQ(t5.size(), 2u) << c;
    EXPECT_EQ(t5[1], (R{ia, "", piano, "7", "3", "3.50", "4.25", "V", "2.50", "NV"}));
    const auto t6 = TabellaTipiRel(c, "Tabella " + n + ".VI\n");
    ASSERT_EQ(t6.size(), 2u) << c;
    EXPECT_EQ(t6[1], (R{ia, "", piano, "7", "3", "45000.00", "250000.00", "5.50", "V"}));
    const auto t7 = TabellaTipiRel(c, "Tabella " + n + ".VII\n");
    ASSERT_EQ(t7.size(), 3u) << c;
    EXPECT_EQ(t7[1], (R{ia, "", piano, "7", "3", "Isolatore", "30000.00", "60000.00", "2.00", "V"}));
    const auto t8 = TabellaTipiRel(c, "Tabella " + n + ".VIII\n");
    ASSERT_EQ(t8.size(), 2u) << c;
    EXPECT_EQ(t8[1], (R{ia, "", piano, "7", "3", "8.00", "10.00", "1.25", "V"}));
    // The isolator never checked: named, in no table.
    EXPECT_NE(c.find("Isolatori senza risultati di verifica: " + ic + "."), std::string::npos) << c;
    EXPECT_EQ(c.find("\n" + ic + "||"), std::string::npos) << c;

    const std::string cv = CapitoloTipiRel(vecchi, " Verifica Isolatori sismici.");
    EXPECT_NE(cv.find("sono precedenti alle ultime modifiche"), std::string::npos) << cv;
    EXPECT_EQ(cv.find('|'), std::string::npos) << cv;
    ASSERT_EQ(esitoVecchi.saltati.size(), 1u);
    EXPECT_EQ(esitoVecchi.saltati[0].id, 251);
}

// Wall records of another calculation: the reinforced-masonry and the
// panel chapters give their one line each and no table.
TEST(VerificheParetiTipiRelazione, RecordObsoletiUnaRigaPerCapitolo)
{
    auto& e = TipiRel();
    ASSERT_TRUE(e.Riuscito);
    TRecordParetiTipi rec(e.Base);
    auto v = rec.Copia();
    v[1]->TipoMuratura = checkdata::TMuratura_Arm;
    rec.Scrivi(v);
    std::optional<esempio_test::TCalcoloRipetuto> ripetuto(std::in_place, e.Base, e.Modello);
    report::TEsitoRelazione esito;
    const std::string t = TestoTipiRel(e, {143, 144, 200}, "armata_obsoleta.rtf", &esito);
    ripetuto.reset();
    const std::string c = CapitoloTipiRel(t, " Verifica Pareti in Muratura Armata.");
    EXPECT_NE(c.find("sono precedenti alle ultime modifiche"), std::string::npos) << t;
    EXPECT_EQ(c.find('|'), std::string::npos) << c;
    ASSERT_EQ(esito.saltati.size(), 1u);
    EXPECT_EQ(esito.saltati[0].id, 200);
}

// Composite columns: the chapter runs the check again on each composite
// column's stored input and prints the check's pages, in file order. The
// column of the check's own hand calculation (HEB 200 in 40 x 40 C25/30 with
// 4 Ø16, riferimenti/colonna_composta.py): Npl,Rd, χ, the polygon and the
// factors of both actions as the hand figures; a second column that passes;
// a column whose record holds no check and one whose stored input is damaged
// named in one line each; a concrete column not composite skipped; a record
// whose stored outcome is not the one the check gives again named. In the
// short mode only the resistances, the governing action and the outcome.
TEST(VerificheParetiTipiRelazione, ColonneComposteDalRecord)
{
    auto& e = TipiRel();
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    const fs::path file = e.Base + ".Colonne";
    std::vector<std::unique_ptr<checkdata::TColonna>> prima;
    if (fs::exists(file)) {
        checkdata::TColonna::FileApri(false);
        for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
            prima.push_back(std::make_unique<checkdata::TColonna>());
            prima.back()->FileRead(k);
        }
        checkdata::TColonna::FileChiudi();
    }
    using K = checkdata::TColonna_Mat_CA;
    using O = checkdata::TGrufoOffset;
    // The stored input of the hand column, forces in daN and daN·m
    // (compression negative).
    auto ingresso = [](const std::string& nome, const std::vector<std::array<float, 5>>& azioni) {
        auto g = std::make_unique<quarnet::TGRUFO>();
        g->Set<uint8_t>(O::Nome, static_cast<uint8_t>(nome.size()));
        for (std::size_t i = 0; i < nome.size(); ++i)
            g->Set<uint8_t>(O::Nome + 1 + i, static_cast<uint8_t>(nome[i]));
        g->Set<uint8_t>(O::TipoSezione, 3);
        const float acc[4] = {275, 430, 210000, 1.05f}, bar[4] = {1.15f, 450, 540, 210000};
        const float cls[6] = {25, 14.17f, 2.56f, static_cast<float>(22000 * std::pow(3.3, 0.3)), 1.5f, 3.5f};
        for (std::size_t i = 0; i < 4; ++i) {
            g->Set<float>(O::Acciaio + 4 * i, acc[i]);
            g->Set<float>(O::Barre + 4 * i, bar[i]);
        }
        for (std::size_t i = 0; i < 6; ++i)
            g->Set<float>(O::Cls + 4 * i, cls[i]);
        g->Set<uint8_t>(O::FlagGeometria, 1);
        const float geo[10] = {200, 200, 9, 15, 18, 7808, 56.96e6f, 20.03e6f, 642.5e3f, 305.8e3f};
        for (std::size_t i = 0; i < 10; ++i)
            g->Set<float>(O::Sezione + 4 * i, geo[i]);
        g->Set<int32_t>(O::Luce, 4000);
        const float vs[5] = {40, 40, 4, 4, 16};
        for (std::size_t i = 0; i < 5; ++i)
            g->Set<float>(O::ValoriSezione + 4 * i, vs[i]);
        g->Set<int32_t>(O::NumSollecitazioni, static_cast<int32_t>(azioni.size()));
        for (std::size_t i = 0; i < azioni.size(); ++i) {
            const std::size_t o = O::Sollecitazioni + O::DimSollecitazione * i;
            g->SetBoolean(o, true);
            for (std::size_t k = 0; k < 5; ++k)
                g->Set<float>(o + 1 + 4 * k, azioni[i][k]);
        }
        return g;
    };
    auto composta = [&](int32_t filo, const quarnet::TGRUFO* g) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->Mater = checkdata::MatCA;
        c->Mat_CA.SezComp = true;
        c->Piano = 1;
        c->Filo = filo;
        c->Tipologia = 4;
        if (g) {
            auto copia = std::make_unique<quarnet::TGRUFO>(*g);
            const auto r = checks::VerificaColonnaMista(*copia);
            std::memcpy(c->Mat_CA.Dati.data() + K::DatInp, copia->data(), quarnet::TGRUFO::Dimensione);
            c->Mat_CA.CopiaDa_TGRUFO_verifCOL(r);
        }
        return c;
    };
    // N, Vy, Vx, Mx, My: 1800 kN with 120 and 30 kNm and shears of 20 and
    // 150 kN; 4200 kN with 40 and 10 kNm, 10 and 50 kN.
    const auto due = ingresso("5 - Piano 1", {{-180000, 2000, 15000, 12000, 3000}, {-420000, 1000, 5000, 4000, 1000}});
    const auto una = ingresso("6 - Piano 1", {{-180000, 2000, 15000, 12000, 3000}});
    std::vector<std::unique_ptr<checkdata::TColonna>> v;
    for (const auto& c : prima)
        v.push_back(std::make_unique<checkdata::TColonna>(*c));
    const int base = static_cast<int>(v.size());
    v.push_back(composta(5, due.get()));
    {
        // A concrete column that is not composite, with the same block.
        auto n = composta(9, due.get());
        n->Mat_CA.SezComp = false;
        v.push_back(std::move(n));
    }
    v.push_back(composta(6, una.get()));
    // Its stored outcome is not the one of its input.
    v.back()->Mat_CA.Dati.Set<float>(K::fs, 2.5f);
    v.push_back(composta(7, nullptr));
    {
        auto rotta = composta(8, una.get());
        rotta->Mat_CA.Dati.Set<int32_t>(K::DatInp + O::NumSollecitazioni, -3);
        v.push_back(std::move(rotta));
    }
    auto scrivi = [](const std::vector<std::unique_ptr<checkdata::TColonna>>& r) {
        checkdata::TColonna::FileApri(true);
        for (std::size_t k = 0; k < r.size(); ++k)
            r[k]->FileWrite(static_cast<int64_t>(k));
        checkdata::TColonna::FileChiudi();
    };
    scrivi(v);
    report::TEsitoRelazione esito, esitoSint;
    const std::string t = TestoTipiRel(e, {106, 107, 159, 160}, "composte.rtf", &esito,
                                       [] { report::ImpostazioniRelazione.VerificaCompletaAcciaio = true; });
    const std::string ts = TestoTipiRel(e, {106, 107, 159, 160}, "composte_sintetica.rtf", &esitoSint,
                                        [] { report::ImpostazioniRelazione.VerificaCompletaAcciaio = false; });
    if (prima.empty())
        fs::remove(file);
    else
        scrivi(prima);
    ASSERT_TRUE(esito.scritto);
    const std::string c = CapitoloTipiRel(t, " Verifica Colonne Composte Acciaio-Cls");
    ASSERT_FALSE(c.empty()) << t;
    const std::string piano = e.Modello.DatiGenModello.getNomePiano(1);
    using R = std::vector<std::string>;
    // The blocks in file order: column 5, then 6; the not composite 9 is
    // never named.
    const auto p5 = c.find("Colonna composta acciaio-calcestruzzo - Filo 5 - Piano 1");
    const auto p6 = c.find("Colonna composta acciaio-calcestruzzo - Filo 6 - Piano 1");
    ASSERT_NE(p5, std::string::npos) << c;
    ASSERT_NE(p6, std::string::npos) << c;
    EXPECT_LT(p5, p6);
    EXPECT_EQ(c.find("Filo 9"), std::string::npos) << c;
    const std::string c5 = c.substr(p5, p6 - p5);
    // Materials, section and the plastic resistance (6.30) of the hand
    // calculation, daN and cm.
    for (const char* riga :
         {"fyd = 2619.0 daN/cm²", "fsd = 3913.0 daN/cm²", "fcd = 0.85 fck/γc = 141.7 daN/cm²",
          "Tipo di sezione: profilo a I completamente rivestito di calcestruzzo.",
          "Calcestruzzo: D1 x D2 = 40.0 x 40.0 cm; Ac = 1513.88 cm²",
          "Armatura: 4 barre Ø16; copriferro 4.0 cm (al centro delle barre, dalla faccia esterna del calcestruzzo); "
          "As = 8.04 cm²",
          "L0 = 400.0 cm",
          "Npl,Rd = Aa fyd + Ac fcd + As fsd = 450432 daN", "Npl,Rk = Aa fyk + 0.85 Ac fck + As fsk = 572610 daN",
          "Npm,Rd = Ac fcd = 214466 daN", "δ = Aa fyd / Npl,Rd = 0.454",
          "Vpl,a,Rd,x = 29380 daN; Vpl,a,Rd,y = 90847 daN"})
        EXPECT_NE(c5.find(riga), std::string::npos) << riga << "\n" << c5;
    // Slenderness and χ about each axis, Nb,Rd = χ Npl,Rd.
    const auto st = TabellaTipiRel(c5, "Rigidezza efficace e instabilità");
    ASSERT_EQ(st.size(), 3u) << c5;
    EXPECT_EQ(st[0], (R{"Asse", "(EI)eff [daNcm²]", "Ncr [daN]", "λ", "χ", "Nb,Rd [daN]"}));
    EXPECT_EQ((R{st[1][0], st[1][2], st[1][3], st[1][4], st[1][5]}), (R{"x", "3399445", "0.4104", "0.8918", "401694"}));
    EXPECT_EQ((R{st[2][0], st[2][2], st[2][3], st[2][4], st[2][5]}), (R{"y", "2964080", "0.4395", "0.8762", "394672"}));
    // The polygon of Annex C.
    const auto pol = TabellaTipiRel(c5, "Dominio di interazione N-M");
    ASSERT_EQ(pol.size(), 3u) << c5;
    EXPECT_EQ(pol[1], (R{"x", "450432", "214466", "107233", "27220", "32650"}));
    EXPECT_EQ(pol[2], (R{"y", "450432", "214466", "107233", "22871", "24070"}));
    // The actions, the governing one (2, buckling) first: the moments
    // amplified by k = 1.3455 for action 2 (on (EI)eff,II; the buckling's
    // stiffness gave 1.2816: 5126, 1282), μ and MRd = 0.9 μ Mpl,Rd
    // (riferimenti/colonne_composte.py).
    const auto az = TabellaTipiRel(c5, "Verifiche per azione");
    ASSERT_EQ(az.size(), 3u) << c5;
    EXPECT_EQ(az[1], (R{"2*", "420000", "5000", "1000", "5382", "1345", "0.000", "0.000", "0", "0"}));
    EXPECT_EQ(az[2], (R{"1", "180000", "15000", "2000", "12000", "3000", "0.909", "0.840", "22267", "17294"}));
    const auto fz = TabellaTipiRel(c5, "Coefficienti di sicurezza");
    ASSERT_EQ(fz.size(), 3u) << c5;
    EXPECT_EQ(fz[1], (R{"2*", "0.94", "0.00", "0.00", "0.00", "5.88", "90.85", "0.00", "28", "NV"}));
    EXPECT_EQ(fz[2], (R{"1", "2.19", "1.86", "5.76", "1.56", "1.96", "45.42", "1.56", "0", "V"}));
    EXPECT_NE(c5.find("Coefficiente di sicurezza minimo S = 0.00 (azione 2) - VERIFICA NON SODDISFATTA: Verifica di "
                      "instabilità a compressione non superata."),
              std::string::npos)
        << c5;
    const std::string c6 = c.substr(p6);
    EXPECT_NE(c6.find("Coefficiente di sicurezza minimo S = 1.56 (azione 1) - VERIFICA SODDISFATTA."), std::string::npos)
        << c6;
    // The record of column 6 keeps S = 2.50 where its input gives 1.56.
    const std::string n6 = "Colonna composta n. " + std::to_string(base + 3) + " (Filo 6, Imp. " + piano + ")";
    EXPECT_NE(c6.find(n6 + ": il risultato registrato dalla verifica dei pilastri (S = 2.50, codice 0) differisce"),
              std::string::npos)
        << c6;
    EXPECT_EQ(c5.find("il risultato registrato"), std::string::npos) << c5;
    // Unchecked and damaged: one line each, no pages.
    EXPECT_NE(c6.find("Colonna composta n. " + std::to_string(base + 4) + " (Filo 7, Imp. " + piano +
                      "): verifica non eseguita."),
              std::string::npos)
        << c6;
    EXPECT_NE(c6.find("Colonna composta n. " + std::to_string(base + 5) + " (Filo 8, Imp. " + piano +
                      "): dati di verifica danneggiati o incompleti, verifica non ripetibile ("),
              std::string::npos)
        << c6;
    EXPECT_EQ(c.find("Filo 7 - "), std::string::npos);
    EXPECT_EQ(c.find("Filo 8 - "), std::string::npos);
    EXPECT_EQ(c.find("Tabella "), std::string::npos) << c;

    // "Verifica sintetica": the resistances, the governing action, the outcome.
    ASSERT_TRUE(esitoSint.scritto);
    const std::string s = CapitoloTipiRel(ts, " Verifica Colonne Composte Acciaio-Cls");
    const auto q5 = s.find("Filo 5 - Piano 1"), q6 = s.find("Filo 6 - Piano 1");
    ASSERT_NE(q5, std::string::npos) << s;
    ASSERT_NE(q6, std::string::npos) << s;
    const std::string s5 = s.substr(q5, q6 - q5);
    EXPECT_NE(s5.find("Npl,Rd = 450432 daN; χ = 0.8762; Nb,Rd = χ Npl,Rd = 394672 daN; Mpl,Rd,x = 27220 daNm; "
                      "Mpl,Rd,y = 22871 daNm"),
              std::string::npos)
        << s5;
    const auto a5 = TabellaTipiRel(s5, "Filo 5 - Piano 1");
    ASSERT_EQ(a5.size(), 2u) << s5;
    EXPECT_EQ(a5[1][0], "2*");
    EXPECT_EQ(a5[1], (R{"2*", "0.94", "0.00", "0.00", "0.00", "5.88", "90.85", "0.00", "28", "NV"}));
    EXPECT_EQ(s5.find("Materiali"), std::string::npos) << s5;
    EXPECT_NE(s5.find("VERIFICA NON SODDISFATTA"), std::string::npos) << s5;
}

// A cross-laminated plate: its block is labelled with the record's file
// position and the slab's fixed lines, and prints the summaries of its
// record; a concrete plate before it is not printed.
TEST(VerificheParetiTipiRelazione, PiastraXlamDalRecord)
{
    auto& e = TipiRel();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    vantor2::TTipoMuraturaArmata xl;
    xl.Nome = "CLT 160";
    xl.Tipo = 5;
    xl.Strati = {{40, 0, 1}, {30, 90, 1}, {20, 0, 1}, {30, 90, 1}, {40, 0, 1}};
    const int tipo = m.TipiMuraturaArmata.Aggiungi(xl);
    nubrel::TSol s;
    s.NumVertici = 3;
    s.Vertici[1] = 1;
    s.Vertici[2] = 2;
    s.Vertici[3] = 3;
    s.TipoMuraturaArmata = static_cast<int16_t>(tipo);
    const int num = m.SolaiPlatee.Inserisci(1, s, 0, true);
    const int statoCalcolo = m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo;
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;

    checkdata::ImpostaNomeFileTmp(e.Base);
    const fs::path file = e.Base + ".Platee";
    const bool c_era = fs::exists(file);
    const fs::path copia = e.Base + ".Platee.copia";
    if (c_era)
        fs::copy_file(file, copia, fs::copy_options::overwrite_existing);
    {
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        auto r = std::make_unique<checkdata::TPLatea>();
        // A concrete plate first, then the panel.
        r->Set<uint8_t>(checkdata::TPLatea::Piano, 1);
        r->Set<int32_t>(checkdata::TPLatea::NumPla, num);
        r->Set<uint8_t>(checkdata::TPLatea::Mater, checkdata::MatCA);
        f.write(reinterpret_cast<const char*>(r->data()), checkdata::TPLatea::Dimensione);
        r->Set<uint8_t>(checkdata::TPLatea::Mater, checkdata::MatLegno);
        checkdata::TXlam x;
        x.RVy.effettuata = true;
        x.RVy.coefficiente_globale = 0.48f;
        x.RVy.id_nodo = 21;
        x.RVy.id_comb = 2;
        r->ScriviXlam(x);
        f.write(reinterpret_cast<const char*>(r->data()), checkdata::TPLatea::Dimensione);
    }
    report::TEsitoRelazione esito;
    const std::string t = TestoTipiRel(e, {143, 145, 801}, "piastra_xlam.rtf", &esito);
    m.SolaiPlatee.Elimina(1, num, 0, true);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = statoCalcolo;
    if (c_era)
        fs::rename(copia, file);
    else
        fs::remove(file);

    ASSERT_TRUE(esito.scritto);
    const std::string c = CapitoloTipiRel(t, " Verifiche Piastre Xlam");
    ASSERT_FALSE(c.empty()) << t;
    const std::string nome = "Platea 2 - Fili 1-2-3 - " + m.DatiGenModello.getNomePiano(1);
    ASSERT_NE(c.find(nome), std::string::npos) << c;
    EXPECT_EQ(c.find("Platea 1 -"), std::string::npos) << c;
    EXPECT_NE(c.find("Pannello CLT 160: 5 strati, spessore 160 mm"), std::string::npos) << c;
    EXPECT_NE(c.find("VERIFICHE EFFETTUATE CON ESITO POSITIVO"), std::string::npos) << c;
    const auto r = TabellaTipiRel(c, nome);
    ASSERT_EQ(r.size(), 13u) << c;
    EXPECT_EQ(r[2], (std::vector<std::string>{"Tensioni normali dir. Y", "21", "2", "0.48", "V"}));
    EXPECT_EQ(r[1][3], "non eseguita");
}

// The masonry example built as reinforced masonry and checked by the run:
// every pier of the first wall prints, in the compression-with-bending and
// shear tables, the figures and outcomes the run stored.
TEST(VerificheParetiTipiRelazione, MuraturaArmataDopoLaVerifica)
{
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto primaPref = pref;
    pref.Slu.PareteMurArm.BloccoLung = 30;
    pref.Slu.PareteMurArm.BloccoAlt = 19;
    pref.Slu.PareteMurArm.TipoDispArm = 1;
    for (auto& p : pref.Piano) {
        p.b[1245] = 6; // reinforced masonry: horizontal bars phi 6 .. 8
        p.b[1246] = 8;
        p.b[1248] = 12; // vertical bars phi 12 .. 16, steel 1
        p.b[1249] = 16;
        p.b[1251] = 1;
    }
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "report_pareti_armata",
                                  [](nubrel::TInputMovra& m) { nubrel::CreaEdificioMuratura(m); });
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    // The walls become reinforced masonry for the checks (the analysis
    // model of a wall does not depend on its bars).
    vantor2::TTipoMuraturaArmata ta;
    ta.Nome = "Muratura armata";
    ta.Tipo = 1;
    const int tipo = m.TipiMuraturaArmata.Aggiungi(ta);
    for (int s = 0; s <= m.Muri.numPiani(); ++s)
        for (int j = 1; j <= m.Muri.numElementi(s); ++j)
            m.Muri.MutElem(s, j).TipoMuraturaArmata = tipo;
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(m, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, e.Base, e.Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPareti, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    report::TEsitoRelazione esito;
    const std::string t = TestoTipiRel(e, {143, 144, 200}, "armata_verificata.rtf", &esito);
    TRecordParetiTipi rec(e.Base);
    pref = primaPref;
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    ASSERT_FALSE(rec.Pareti.empty());
    const auto& p = *rec.Pareti[0];
    ASSERT_EQ(p.TipoMuratura, checkdata::TMuratura_Arm);
    ASSERT_NE(p.EsitoVerifica, checkdata::EV_None);
    ASSERT_GE(p.NumPezzi, 1);
    const std::string c = CapitoloTipiRel(t, " Verifica Pareti in Muratura Armata.");
    const std::string n = NumeroTabellaTipiRel(c);
    const auto pf = TabellaTipiRel(c, "Tabella " + n + ".II\n");
    const auto ts = TabellaTipiRel(c, "Tabella " + n + ".III\n");
    ASSERT_GE(pf.size(), 2u + 2u * p.NumPezzi) << c;
    ASSERT_GE(ts.size(), 1u + p.NumPezzi) << c;
    namespace A = checks::MurArm;
    namespace Z = checks::SezParete;
    auto f0 = [](float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%1.0f", v);
        return std::string(b);
    };
    auto f2 = [](float v) {
        if (v >= 9999.0f)
            return std::string("-");
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", v);
        return std::string(b);
    };
    auto single = [](const uint8_t* b, std::size_t o) {
        float v;
        std::memcpy(&v, b + o, sizeof v);
        return v;
    };
    for (int k = 1; k <= p.NumPezzi; ++k) {
        SCOPED_TRACE(k);
        const uint8_t* b = p.VerMurArm.data() + A::Pezzo * static_cast<std::size_t>(k - 1);
        auto r4N = [&](int cc) { return f0(single(b, Z::Verifica * static_cast<std::size_t>(cc) + Z::N)); };
        for (int dir = 0; dir < 2; ++dir) {
            const auto& r = pf.at(2 + static_cast<std::size_t>(dir * p.NumPezzi + k - 1));
            EXPECT_EQ(r[4], std::to_string(k));
            for (int cc = 0; cc < 2; ++cc) {
                const std::size_t o = Z::Verifica * static_cast<std::size_t>(2 * dir + cc);
                EXPECT_EQ(r[5 + cc], f0(single(b, o + Z::N)));
                EXPECT_EQ(r[9 + cc], f0(single(b, o + Z::NRd)));
                EXPECT_EQ(r[13 + cc], f2(single(b, o + Z::Coeff)));
                const float s = single(b, o + Z::Coeff);
                EXPECT_EQ(r[15 + cc], b[Z::Codice] == 0 || s > 1.001f ? "V" : "NV");
            }
        }
        const auto& r = ts.at(static_cast<std::size_t>(k));
        EXPECT_EQ(r[4], f0(-single(b, A::N)));
        // The shear check takes the axial force of one of the two cases.
        EXPECT_TRUE(r[4] == r4N(0) || r[4] == r4N(1)) << r[4];
        EXPECT_EQ(r[5], f0(single(b, A::V)));
        EXPECT_EQ(r[7], f0(single(b, A::Vres)));
        EXPECT_EQ(r[8], f2(single(b, A::Coeff)));
        EXPECT_EQ(r[9], b[A::CodArmatura] == 0 ? "V" : "NV");
    }
}

// The composite-column and isolator chapters on records their checkers
// wrote: each row prints the figures the check stored.
TEST(VerificheParetiTipiRelazione, ColonneComposteEIsolatoriDaiVerificatori)
{
    auto& e = TipiRel();
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    const fs::path file = e.Base + ".Colonne";
    std::vector<std::unique_ptr<checkdata::TColonna>> prima;
    if (fs::exists(file)) {
        checkdata::TColonna::FileApri(false);
        for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
            prima.push_back(std::make_unique<checkdata::TColonna>());
            prima.back()->FileRead(k);
        }
        checkdata::TColonna::FileChiudi();
    }
    std::vector<std::unique_ptr<checkdata::TColonna>> v;
    for (const auto& c : prima)
        v.push_back(std::make_unique<checkdata::TColonna>(*c));
    const int base = static_cast<int>(v.size());

    // An HEB 200 in 40 x 40 C25/30, 4 Ø16, 4 m, under 1800 kN and 120 kNm.
    checkdata::TDatiColonnaMista d;
    d.Nome = "2 - composta";
    d.SezioneComposta = true;
    d.Acciaio = checkdata::Def_Steel(32, "S275", 210000, 7850, 430, 275);
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    vantor2::TMaterCls cls;
    cls.Nome = "C25/30";
    cls.fck = 250, cls.fcd = 141.7f, cls.fctm = 25.6f, cls.Ec = 314758, cls.GammaMc = 1.5f, cls.epsCu = 3.5f;
    d.Cls = checkdata::DefCls_Movra(cls);
    d.Profilo = "HE 200 B";
    d.LuceCm = 400;
    d.ValoriSezione = {40, 40, 4, 4, 16};
    auto testa = std::make_unique<checkdata::TSezVerAste>();
    auto piede = std::make_unique<checkdata::TSezVerAste>();
    testa->DiagSlu.Min.Valori[0][3] = -180000;
    testa->DiagSlu.Min.Valori[0][5] = 1200000;
    piede->DiagSlu.Min.Valori[0][3] = -181000;
    auto g = std::make_unique<quarnet::TGRUFO>();
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, *g);
    auto comp = std::make_unique<checkdata::TColonna>();
    comp->Mater = checkdata::MatCA;
    comp->Mat_CA.SezComp = true;
    comp->Piano = 1;
    comp->Filo = 2;
    comp->Tipologia = 4;
    std::memcpy(comp->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, g->data(), quarnet::TGRUFO::Dimensione);
    checks::TRisorseVerifica r(e.Modello, e.Base + ".calcolazione", 0, checks::TTipoFaseVerifica::FaseVerColonne);
    ASSERT_TRUE(checks::VerificaColonnaCompostaModello(*comp, r));

    // A circular bearing D 60 cm, 20 layers of 8 mm, under 1500 kN and 20 cm.
    auto iso = std::make_unique<checkdata::TColonna>();
    iso->Mater = checkdata::MatAcciaio;
    iso->Mat_ME.Isolatore = true;
    iso->Piano = 1;
    iso->Filo = 7;
    iso->Tipologia = 3;
    checkdata::TDatiIso dev;
    dev.Tipo = 2, dev.D = dev.Bx = dev.By = 60, dev.ti = 8, dev.ni = 20, dev.ts = 3, dev.Gdin = 4;
    dev.gamStar = 2.5f, dev.fyk = 2750, dev.CarVMaxSLU = 300000, dev.CarVMaxSLE = 200000;
    dev.SoMaxSLU = 25, dev.SoMaxSLE = 10;
    checks::TDemandaIsolatore dem;
    dem.NdmaxSLU = -150000, dem.NdmaxSLE = -100000, dem.SodxSLU = 20, dem.SodmaxSLE = 5;
    dem.RotX = 0.002, dem.RotY = 0.001;
    checks::EseguiVerificaIsolatore(*iso, dev, dem, {}, true);
    ASSERT_EQ(iso->EsitoVerifica, checkdata::EV_OK);

    const auto vc = comp->Mat_CA.V();
    using K = checkdata::TColonna_Mat_CA;
    const float fsCol = vc.Get<float>(K::fs);
    const int32_t id = vc.Get<int32_t>(K::IdCC);
    const auto in = iso->Mat_ME.InIso;
    const auto o = iso->Mat_ME.OutIso;
    v.push_back(std::move(comp));
    v.push_back(std::move(iso));
    auto scrivi = [](const std::vector<std::unique_ptr<checkdata::TColonna>>& rr) {
        checkdata::TColonna::FileApri(true);
        for (std::size_t k = 0; k < rr.size(); ++k)
            rr[k]->FileWrite(static_cast<int64_t>(k));
        checkdata::TColonna::FileChiudi();
    };
    scrivi(v);
    report::TEsitoRelazione esito;
    const std::string t = TestoTipiRel(e, {106, 107, 159, 160, 251}, "composte_isolatori.rtf", &esito);
    if (prima.empty())
        fs::remove(file);
    else
        scrivi(prima);
    ASSERT_TRUE(esito.scritto);
    using R = std::vector<std::string>;
    const std::string piano = e.Modello.DatiGenModello.getNomePiano(1);
    const std::string cc = CapitoloTipiRel(t, " Verifica Colonne Composte Acciaio-Cls", " Verifica Isolatori sismici.");
    ASSERT_FALSE(cc.empty()) << t;
    // The check run again on the stored input: the pages of the column
    // with the record's factor, the governing action first.
    EXPECT_NE(cc.find("Colonna composta acciaio-calcestruzzo - Filo 2 - composta"), std::string::npos) << cc;
    EXPECT_NE(cc.find("Coefficiente di sicurezza minimo S = " + report::FormatoRel("%.2f", fsCol) + " (azione " +
                      std::to_string(id) + ") - VERIFICA SODDISFATTA."),
              std::string::npos)
        << cc;
    const auto rc = TabellaTipiRel(cc, "Filo 2 - composta");
    ASSERT_GE(rc.size(), 2u) << cc;
    EXPECT_EQ(rc[1][0], std::to_string(id) + "*");
    EXPECT_EQ(rc[1][7], report::FormatoRel("%.2f", fsCol));
    EXPECT_EQ(cc.find("il risultato registrato"), std::string::npos) << cc;
    EXPECT_EQ(cc.find("Tabella "), std::string::npos) << cc;
    EXPECT_GT(fsCol, 1.0f);

    const std::string ci = CapitoloTipiRel(t, " Verifica Isolatori sismici.");
    ASSERT_FALSE(ci.empty()) << t;
    const std::string n = NumeroTabellaTipiRel(ci);
    const std::string ia = std::to_string(base + 2);
    const auto f = [](float x) { return report::FormatoRel("%f", x); };
    const auto t1 = TabellaTipiRel(ci, "Tabella " + n + ".I\n");
    ASSERT_EQ(t1.size(), 2u) << ci;
    EXPECT_EQ(t1[1], (R{ia, "", piano, "7", "3", "18.75", f(in.S2x), f(in.S2y)}));
    const auto t2 = TabellaTipiRel(ci, "Tabella " + n + ".II\n");
    ASSERT_EQ(t2.size(), 2u) << ci;
    EXPECT_EQ(t2[1], (R{ia, "", piano, "7", "3", "Isolatore", "-150000.00", "300000.00", "2.00", "V"}));
    const auto t3 = TabellaTipiRel(ci, "Tabella " + n + ".III\n");
    ASSERT_EQ(t3.size(), 2u) << ci;
    EXPECT_EQ(t3[1], (R{ia, "", piano, "7", "3", "24.00", "25.00", "1.04", "V"}));
    const auto t5 = TabellaTipiRel(ci, "Tabella " + n + ".V\n");
    ASSERT_EQ(t5.size(), 2u) << ci;
    EXPECT_EQ(t5[1], (R{ia, "", piano, "7", "3", "2.50", f(o.gamT), "V", f(o.gamS), "V"}));
    const auto t6 = TabellaTipiRel(ci, "Tabella " + n + ".VI\n");
    ASSERT_EQ(t6.size(), 2u) << ci;
    EXPECT_EQ(t6[1], (R{ia, "", piano, "7", "3", "-150000.00", f(o.CarVcrit), "2.97", "V"}));
}
