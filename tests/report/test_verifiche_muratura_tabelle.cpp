// The masonry wall chapter of the report on the masonry example of use
// class III (its piers get the damage-state resistance checks) after its
// check run: the SLD tables print each pier section's safety factor and
// outcome as the record holds them; a wall whose record holds another
// masonry kind's results, or a block the run did not reach, is never
// printed as verified; without tables each section carries the least safety
// factor of its own kind of check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/walls/URelazione_VerificheMuratura.h"
#include "report/walls/URelazione_VerificheMuraturaArmata.h"
#include "report/walls/URelazione_VerifichePareti.h"

namespace fs = std::filesystem;

namespace {

esempio_test::TEsempioCalcolato& EsempioMurTab()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return *e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "report_muratura_tabelle", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioMuratura(m);
        m.DatiGenModello.StrutturaDatiGenerali.Sito.ClasseUso = 3;
    });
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

void ContestoMurTab(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "muratura");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi)
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
}

void LiberaContestoMurTab()
{
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
}

// The report of paragraphs 143, 144 and `paragrafo`, with the damage-state
// resistance tables asked for.
std::string RelazioneMurTab(esempio_test::TEsempioCalcolato& e, int paragrafo, const std::string& nome,
                            report::TEsitoRelazione* out = nullptr)
{
    auto& sld = checkdata::PreferenzeVerifiche().Sld;
    const bool prima = sld.EseguiResistenza;
    sld.EseguiResistenza = true;
    ContestoMurTab(e, {143, 144, paragrafo});
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    LiberaContestoMurTab();
    sld.EseguiResistenza = prima;
    if (out)
        *out = esito;
    return TestoDocumentoRtf(rtf);
}

std::vector<std::vector<std::string>> RigheMurTab(const std::string& testo, const std::string& etichetta)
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

std::string NumeroMurTab(const std::string& t)
{
    const auto p = t.find("Tabella ");
    if (p == std::string::npos)
        return {};
    return t.substr(p + 8, t.find('.', p) - p - 8);
}

std::string DueMurTab(float v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// The wall records as the run left them, rewritten on the way out.
struct TRecordMurTab {
    std::vector<std::unique_ptr<checkdata::TParete>> Pareti;
    explicit TRecordMurTab(const std::string& base)
    {
        checkdata::ImpostaNomeFileTmp(base);
        checkdata::TParete::FileApri(false);
        for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
            Pareti.push_back(std::make_unique<checkdata::TParete>());
            Pareti.back()->FileRead(i);
        }
        checkdata::TParete::FileChiudi();
    }
    static void Scrivi(const std::vector<std::unique_ptr<checkdata::TParete>>& v)
    {
        checkdata::TParete::FileApri(true);
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i]->FileWrite(static_cast<int64_t>(i));
        checkdata::TParete::FileChiudi();
    }
    ~TRecordMurTab() { Scrivi(Pareti); }
    std::vector<std::unique_ptr<checkdata::TParete>> Copia() const
    {
        std::vector<std::unique_ptr<checkdata::TParete>> v;
        for (const auto& p : Pareti)
            v.push_back(std::make_unique<checkdata::TParete>(*p));
        return v;
    }
};

// A pier's SLV block written back into the record's image.
void ScriviBloccoMurTab(checkdata::TParete& p, int k, const report::TVerMurDM08Blocco& b)
{
    p.VerMurDM08.Set(sizeof(report::TVerMurDM08Maschio) * static_cast<std::size_t>(k - 1), b);
}

} // namespace

// Use class III: every pier of the example got the damage-state resistance
// checks; both SLD tables list each pier's lower then upper section with
// the S and outcome of its record, one table for all walls, and the least
// S printed for each wall (its governing ratio) is the record's.
TEST(VerificheMuraturaTabelle, TabelleSldDeiRecordDelCalcolo)
{
    auto& e = EsempioMurTab();
    ASSERT_TRUE(e.Riuscito);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneMurTab(e, 199, "muratura_sld.rtf", &esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_NE(t.find("Verifica a Pressoflessione SLD\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Verifica a Taglio scorrimento SLD\n"), std::string::npos);
    EXPECT_EQ(t.find("non eseguita dal calcolo"), std::string::npos);

    TRecordMurTab rec(e.Base);
    std::size_t pezzi = 0;
    for (const auto& p : rec.Pareti)
        pezzi += p->NumPezzi;
    ASSERT_EQ(rec.Pareti.size(), 8u);
    const std::string n = NumeroMurTab(t);
    // I geometry, II bending, III sliding, IV lateral compression, V out of
    // plane, VI and VII the damage state.
    const auto pf = RigheMurTab(t, "Tabella " + n + ".VI\n");
    const auto ts = RigheMurTab(t, "Tabella " + n + ".VII\n");
    ASSERT_EQ(pf.size(), 1 + 2 * pezzi) << t;
    ASSERT_EQ(ts.size(), pf.size());
    EXPECT_EQ(pf[0][8], "S");
    EXPECT_EQ(ts[0][10], "S");
    std::size_t riga = 1;
    int nv = 0;
    for (std::size_t w = 0; w < rec.Pareti.size(); ++w) {
        const auto& p = *rec.Pareti[w];
        float minRecord = std::numeric_limits<float>::max();
        float minStampato = std::numeric_limits<float>::max();
        for (int k = 1; k <= p.NumPezzi; ++k) {
            const auto b = report::MaschioMurDM08(p, k).Slv;
            ASSERT_NE(b.EseguitaSld, 0);
            for (bool sup : {false, true}) {
                SCOPED_TRACE(testing::Message() << "parete " << w + 1 << " maschio " << k << (sup ? " Sup" : " Inf"));
                const auto x = sup ? b.PFSld_Sup : b.PFSld_Inf;
                const auto y = sup ? b.ScorrSld_Sup : b.ScorrSld_Inf;
                const auto& a = pf.at(riga);
                const auto& c = ts.at(riga);
                EXPECT_EQ(a[0], k == 1 && !sup ? std::to_string(w + 1) : "");
                EXPECT_EQ(a[3], sup ? "" : std::to_string(k));
                EXPECT_EQ(a[4], sup ? "Sup." : "Inf.");
                EXPECT_EQ(a[5], DueMurTab(x.Nsd));
                EXPECT_EQ(a[8], DueMurTab(x.S));
                EXPECT_EQ(a[9], x.CodErr == 0 ? "V" : "NV");
                EXPECT_EQ(c[9], DueMurTab(y.Trd));
                EXPECT_EQ(c[10], DueMurTab(y.S));
                EXPECT_EQ(c[11], y.CodErr == 0 ? "V" : "NV");
                nv += a[9] == "NV" || c[11] == "NV";
                minRecord = std::min({minRecord, x.S, y.S});
                minStampato = std::min({minStampato, std::stof(a[8]), std::stof(c[10])});
                ++riga;
            }
        }
        EXPECT_EQ(DueMurTab(minStampato), DueMurTab(minRecord)) << "parete " << w + 1;
    }
    // The damage state's forces are smaller than the life-safety ones,
    // under which the example's piers all hold but two in sliding shear.
    EXPECT_LE(nv, 2);
}

// Hand-made records: a wall whose record carries the results of another
// masonry kind (its figures are not loaded: the reader leaves the previous
// wall's) is in the geometry but in no check table, and named; a pier the
// damage-state check did not reach reads "-" and "n.e." in the SLD tables;
// a pier whose upper section failed and lower held reads "NV" and "V".
TEST(VerificheMuraturaTabelle, PareteDiAltroTipoEBloccoNonEseguitoMaiVerificati)
{
    auto& e = EsempioMurTab();
    ASSERT_TRUE(e.Riuscito);
    TRecordMurTab rec(e.Base);
    ASSERT_EQ(rec.Pareti.size(), 8u);
    auto v = rec.Copia();
    ASSERT_EQ(v[1]->EsitoVerifica == checkdata::EV_None, false);
    v[1]->TipoMuratura = checkdata::TMuratura_NL;
    auto b = report::MaschioMurDM08(*v[2], 1).Slv;
    b.EseguitaSld = 0;
    ScriviBloccoMurTab(*v[2], 1, b);
    auto c = report::MaschioMurDM08(*v[0], 1).Slv;
    c.PF_Inf.CodErr = 0;
    c.PF_Sup.CodErr = 1;
    ScriviBloccoMurTab(*v[0], 1, c);
    TRecordMurTab::Scrivi(v);

    const std::string t = RelazioneMurTab(e, 199, "muratura_altro_tipo.rtf");
    EXPECT_NE(t.find("Pareti non riportate nelle tabelle di verifica (risultati di un altro tipo di muratura o di "
                     "un'altra normativa): 2."),
              std::string::npos)
        << t;
    const std::string n = NumeroMurTab(t);
    const auto geo = RigheMurTab(t, "Tabella " + n + ".I\n");
    EXPECT_EQ(geo.size(), 9u);
    std::size_t pezzi = 0;
    for (std::size_t w = 0; w < v.size(); ++w)
        pezzi += w == 1 ? 0 : v[w]->NumPezzi;
    const char* ordinali[] = {"II", "III", "IV", "V", "VI", "VII"};
    for (const char* o : ordinali) {
        SCOPED_TRACE(o);
        const auto tab = RigheMurTab(t, "Tabella " + n + "." + o + "\n");
        const bool unaRiga = std::string(o) == "V";
        ASSERT_EQ(tab.size(), 1 + (unaRiga ? 1 : 2) * pezzi);
        for (const auto& r : tab)
            EXPECT_NE(r[0], "2");
    }
    const auto pf = RigheMurTab(t, "Tabella " + n + ".II\n");
    EXPECT_EQ(pf[1][9], "V");
    EXPECT_EQ(pf[2][9], "NV");
    EXPECT_EQ(pf[2][8], DueMurTab(c.PF_Sup.S));
    // Wall 3 follows wall 1 (wall 2 left out): its first pier's two rows.
    const std::size_t r3 = 1 + 2 * static_cast<std::size_t>(v[0]->NumPezzi);
    for (const char* o : {"VI", "VII"}) {
        SCOPED_TRACE(o);
        const auto tab = RigheMurTab(t, "Tabella " + n + "." + o + "\n");
        ASSERT_GT(tab.size(), r3 + 1);
        EXPECT_EQ(tab[r3][0], "3");
        for (std::size_t r : {r3, r3 + 1}) {
            EXPECT_EQ(tab[r].back(), "n.e.");
            EXPECT_EQ(tab[r][5], "-");
            EXPECT_EQ(tab[r][tab[r].size() - 2], "-");
        }
    }
}

// Without tables (the main report of a listing) each section gives the
// least safety factor of its own kind of check under its title, then the
// reference to its table; the damage-state tables theirs.
TEST(VerificheMuraturaTabelle, SenzaTabelleIlMinimoDiOgniVerifica)
{
    auto& e = EsempioMurTab();
    ASSERT_TRUE(e.Riuscito);
    auto& sld = checkdata::PreferenzeVerifiche().Sld;
    const bool prima = sld.EseguiResistenza;
    sld.EseguiResistenza = true;
    ContestoMurTab(e, {199});
    report::TStatiLimite s;
    using namespace report;
    s.AssegnaVerifica(FR_PareteMur, SR_SLV, VR_PrexFlex, 1.37f);
    s.AssegnaVerifica(FR_PareteMur, SR_SLV, VR_TaglioScorr, 0.85f);
    s.AssegnaVerifica(FR_PareteMur, SR_SLV, VR_ComprLat, 2.46f);
    s.AssegnaVerifica(FR_PareteMur, SR_SLV, VR_FuoriPiano, 1.91f);
    s.AssegnaVerifica(FR_PareteMur, SR_SLD, VR_PrexFlex, 3.12f);
    s.AssegnaVerifica(FR_PareteMur, SR_SLD, VR_TaglioScorr, 1.08f);
    const auto stati = report::StatiLimiteRel;
    const bool letti = report::StatiLimiteLetti;
    report::StatiLimiteRel = s;
    report::StatiLimiteLetti = true;
    const fs::path rtf = fs::path(e.Base).parent_path() / "muratura_senza_tabelle.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
    report::NumeroTabella = 6;
    report::StampaVerificaParetiMuratura(0, e.Modello, false);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    report::StatiLimiteRel = stati;
    report::StatiLimiteLetti = letti;
    sld.EseguiResistenza = prima;
    LiberaContestoMurTab();
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string frase = "Il coefficiente di sicurezza minimo della verifica effettuata presenta valore di ";
    struct TAtteso {
        const char* titolo;
        const char* valore;
        const char* ordinale;
    };
    const TAtteso attesi[] = {{"Verifica a Pressoflessione SLV", "1.37", "II"},
                              {"Verifica a Taglio scorrimento SLV", "0.85", "III"},
                              {"Verifica a Compressione laterale SLV.", "2.46", "IV"},
                              {"Verifica Fuori - Piano SLV", "1.91", "V"},
                              {"Verifica a Pressoflessione SLD", "3.12", "VI"},
                              {"Verifica a Taglio scorrimento SLD", "1.08", "VII"}};
    std::size_t da = 0;
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.titolo);
        const std::string blocco = std::string(a.titolo) + "\n\n" + frase + a.valore + "\n\nVedi tabella 7." +
                                   a.ordinale + "\n";
        const auto p = t.find(blocco, da);
        ASSERT_NE(p, std::string::npos) << t;
        da = p + blocco.size();
    }
    EXPECT_EQ(t.find("Tabella 7."), std::string::npos);
}

// A reinforced-masonry wall (hand-made record): its geometry in whole
// centimetres, a pier without figures never verified; without tables the bending and the shear sections each give
// the least safety factor of their own check.
TEST(VerificheMuraturaTabelle, MuraturaArmataGeometriaEMinimiPerVerifica)
{
    auto& e = EsempioMurTab();
    ASSERT_TRUE(e.Riuscito);
    TRecordMurTab rec(e.Base);
    ASSERT_EQ(rec.Pareti.size(), 8u);
    auto v = rec.Copia();
    auto& p = *v[1];
    p.TipoMuratura = checkdata::TMuratura_Arm;
    p.NumPezzi = 1;
    p.EsitoVerifica = checkdata::EV_OK;
    p.VerMurArm = {};
    p.Luce = 412.6f;
    p.H = 299.4f;
    p.Spess = 30.0f;
    TRecordMurTab::Scrivi(v);

    ContestoMurTab(e, {143, 144, 200});
    const fs::path rtf = fs::path(e.Base).parent_path() / "muratura_armata_geometria.rtf";
    ASSERT_TRUE(report::CreaRelazioneSuFile(rtf).scritto);
    LiberaContestoMurTab();
    const std::string t = TestoDocumentoRtf(rtf);
    const auto c = t.substr(t.find(" Verifica Pareti in Muratura Armata."));
    const std::string n = NumeroMurTab(c);
    const auto geo = RigheMurTab(c, "Tabella " + n + ".I\n");
    ASSERT_EQ(geo.size(), 2u) << c;
    EXPECT_EQ(geo[1], (std::vector<std::string>{"2", geo[1][1], std::to_string(p.Ni) + ", " + std::to_string(p.Nf),
                                                "413", "299", "30"}));
    // The pier record holds no figure: the check did not reach it, and its
    // four cases are never read as verified.
    const auto pf = RigheMurTab(c, "Tabella " + n + ".II\n");
    ASSERT_EQ(pf.size(), 4u) << c;
    for (std::size_t r : {2u, 3u})
        for (std::size_t k : {13u, 14u, 15u, 16u})
            EXPECT_EQ(pf[r][k], k < 15 ? "n.e." : "NV") << r << " " << k;

    ContestoMurTab(e, {200});
    report::TStatiLimite s;
    using namespace report;
    s.AssegnaVerifica(FR_PareteMur_Arm, SR_SLV, VR_PrexFlex, 1.43f);
    s.AssegnaVerifica(FR_PareteMur_Arm, SR_SLV, VR_Taglio, 0.82f);
    const auto stati = report::StatiLimiteRel;
    const bool letti = report::StatiLimiteLetti;
    report::StatiLimiteRel = s;
    report::StatiLimiteLetti = true;
    const fs::path rtf2 = fs::path(e.Base).parent_path() / "muratura_armata_senza_tabelle.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf2.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
    report::NumeroTabella = 3;
    report::StampaVerificaParetiMuraturaArmata(e.Modello, false);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    report::StatiLimiteRel = stati;
    report::StatiLimiteLetti = letti;
    LiberaContestoMurTab();
    const std::string u = TestoDocumentoRtf(rtf2);
    const std::string frase = "Il coefficiente di sicurezza minimo della verifica effettuata presenta valore di ";
    const auto a = u.find("Verifica a Pressoflessione\n\n" + frase + "1.43\n\nVedi tabella 4.II\n");
    const auto b = u.find("Verifica a Taglio\n\n" + frase + "0.82\n\nVedi tabella 4.III\n");
    EXPECT_NE(a, std::string::npos) << u;
    EXPECT_NE(b, std::string::npos) << u;
    EXPECT_LT(a, b);
}

// Slenderness: the run's h0/t of every pier, printed in both rows of the
// lateral-compression table, is ρ h / t with ρ = 1 (a pier without lateral
// restraint: 300 / 30 = 10.00, riferimenti/muratura_tabelle.py); a pier
// beyond the limit (hand-made: h0/t 22.50, code 8) is named under the table.
TEST(VerificheMuraturaTabelle, SnellezzaDeiMaschi)
{
    auto& e = EsempioMurTab();
    ASSERT_TRUE(e.Riuscito);
    {
        const std::string t = RelazioneMurTab(e, 199, "muratura_snellezza_calcolo.rtf");
        const auto cl = RigheMurTab(t, "Tabella " + NumeroMurTab(t) + ".IV\n");
        TRecordMurTab rec(e.Base);
        ASSERT_EQ(rec.Pareti.size(), 8u);
        // Two rows a pier: the long walls' three piers between their
        // windows, the short walls' one.
        std::size_t pezzi = 0;
        for (const auto& p : rec.Pareti)
            pezzi += p->NumPezzi;
        ASSERT_EQ(pezzi, 16u);
        ASSERT_EQ(cl.size(), 1u + 2u * pezzi) << t;
        EXPECT_EQ(cl[0][5], "Ho/t");
        std::size_t riga = 1;
        for (std::size_t w = 0; w < 8; ++w) {
            SCOPED_TRACE(w + 1);
            ASSERT_EQ(rec.Pareti[w]->NumPezzi, w % 2 == 0 ? 3 : 1);
            ASSERT_FLOAT_EQ(rec.Pareti[w]->H, 300.0f);
            ASSERT_FLOAT_EQ(rec.Pareti[w]->Spess, 30.0f);
            for (int k = 0; k < 2 * rec.Pareti[w]->NumPezzi; ++k)
                EXPECT_EQ(cl[riga++][5], "10.00");
        }
        EXPECT_EQ(t.find("Maschi con snellezza"), std::string::npos);
    }
    TRecordMurTab rec(e.Base);
    auto v = rec.Copia();
    auto b = report::MaschioMurDM08(*v[3], 1).Slv;
    b.HoSuT = 22.5f;
    b.CodErrSnellezza = 8;
    ScriviBloccoMurTab(*v[3], 1, b);
    TRecordMurTab::Scrivi(v);
    const std::string t = RelazioneMurTab(e, 199, "muratura_snellezza.rtf");
    EXPECT_NE(t.find("Maschi con snellezza h0/t oltre il limite della norma (verifica di snellezza non soddisfatta): "
                     "parete 4 maschio 1 (h0/t = 22.50)."),
              std::string::npos)
        << t;
    const auto cl = RigheMurTab(t, "Tabella " + NumeroMurTab(t) + ".IV\n");
    ASSERT_EQ(cl.size(), 33u);
    // Wall 4 after the seven piers of walls 1 to 3.
    EXPECT_EQ(cl[15][5], "22.50");
    EXPECT_EQ(cl[16][5], "22.50");
}

// An assessment writes the masonry chapter in its limit-state places, each
// from its own block: in the SLV place the design run's figures, with no
// lateral-compression table; the SLC call reads the SLC block, which a
// design run leaves empty: every pier reads "n.e." (never "V" on zeros).
TEST(VerificheMuraturaTabelle, ValutazioneCapitoloSlvESlc)
{
    auto& e = EsempioMurTab();
    ASSERT_TRUE(e.Riuscito);
    auto& cod = e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto intervento = cod.TipoIntervento;
    cod.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    auto& sld = checkdata::PreferenzeVerifiche().Sld;
    const bool prima = sld.EseguiResistenza;
    sld.EseguiResistenza = false;
    ContestoMurTab(e, {278, 199});
    for (int id : {199, 1058, 2064})
        EXPECT_TRUE(report::EsisteScrittoreParagrafo(id)) << id;
    const fs::path rtf = fs::path(e.Base).parent_path() / "muratura_valutazione.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    LiberaContestoMurTab();

    ContestoMurTab(e, {1058});
    const fs::path rtf2 = fs::path(e.Base).parent_path() / "muratura_valutazione_slc.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf2.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
    report::StampaVerificaParetiMuratura(8, e.Modello, true);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    LiberaContestoMurTab();
    sld.EseguiResistenza = prima;
    cod.TipoIntervento = intervento;

    ASSERT_TRUE(esito.scritto);
    const std::string t = TestoDocumentoRtf(rtf);
    const auto slv = t.find("Verifica a Pressoflessione SLV\n");
    ASSERT_NE(slv, std::string::npos) << t;
    EXPECT_EQ(t.find("Compressione laterale"), std::string::npos);
    EXPECT_NE(t.find("Verifica Fuori - Piano SLV"), std::string::npos);
    const auto pfSlv = RigheMurTab(t.substr(slv), "Tabella ");
    // Two rows a pier (16 piers); every pier holds in bending (the example's
    // end piers are 240 cm long, see test_pareti_muratura_esempio.cpp).
    ASSERT_EQ(pfSlv.size(), 33u);
    int nvSlv = 0, vSlv = 0;
    for (std::size_t r = 1; r < pfSlv.size(); ++r) {
        nvSlv += pfSlv[r].back() == "NV";
        vSlv += pfSlv[r].back() == "V";
    }
    EXPECT_EQ(nvSlv, 0);
    EXPECT_EQ(vSlv, 32);

    const std::string c = TestoDocumentoRtf(rtf2);
    EXPECT_NE(c.find("Verifica a Pressoflessione SLC\n"), std::string::npos) << c;
    EXPECT_EQ(c.find("Compressione laterale"), std::string::npos);
    const std::string n = NumeroMurTab(c);
    for (const char* o : {"II", "III"}) {
        SCOPED_TRACE(o);
        const auto tab = RigheMurTab(c, "Tabella " + n + "." + o + "\n");
        ASSERT_EQ(tab.size(), 33u) << c; // two rows a pier, 16 piers
        for (std::size_t r = 1; r < tab.size(); ++r) {
            EXPECT_EQ(tab[r].back(), "n.e.") << r;
            EXPECT_EQ(tab[r][tab[r].size() - 2], "-") << r;
        }
    }
    // The out-of-plane table of the SLC block: no pier has it.
    EXPECT_NE(c.find("Verifica Fuori - Piano SLC\n\nVerifica fuori piano non eseguita dal calcolo per alcun maschio "
                     "murario."),
              std::string::npos)
        << c;
}
