// The regular RC walls' chapter (paragraph 171) on the existing two-storey
// frame with a 25 cm concrete wall on line 3-6 at both storeys, after the
// walls' check: the normalised axial force table of each wall's base and
// top sections, and the walls' storey drifts of the service combinations
// from the drift check's element files (made here by hand: the example
// runs no drift check by elements). References in
// riferimenti/relazione_pareti_regolari_tabelle.py.
#include <optional>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <tuple>
#include <algorithm>

#include "EsempioParetiPGA.h"
#include "EsempioRelazione.h"
#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/pga/UPassoPGA_Pareti.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/global/UVerificaSLD.h"
#include "checks/esempio_calcolato.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/vantor/Formato.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;
namespace Z = checks::PezzoPareteCA;

namespace {

float SgTab(const uint8_t* e, std::size_t o)
{
    float f;
    std::memcpy(&f, e + o, 4);
    return f;
}

std::string FmtTab(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

std::vector<std::vector<std::string>> RigheTab(const std::string& t, std::size_t celle)
{
    std::vector<std::vector<std::string>> righe;
    std::istringstream s(t);
    std::string riga;
    while (std::getline(s, riga)) {
        std::vector<std::string> c;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            c.push_back(riga.substr(p, b - p));
        if (c.size() == celle)
            righe.push_back(c);
    }
    return righe;
}

std::string TrattoTab(const std::string& t, const std::string& da, const std::string& a)
{
    const auto i = t.find(da);
    if (i == std::string::npos)
        return {};
    const auto j = a.empty() ? std::string::npos : t.find(a, i + da.size());
    return t.substr(i, j == std::string::npos ? std::string::npos : j - i);
}

struct TParRegTab {
    int64_t indice = 0;
    int Piano = 0, Ni = 0, Nf = 0;
    float Spess = 0, Luce = 0, Cop = 0;
    std::vector<uint8_t> e;
};

std::vector<TParRegTab> LeggiRegolariTab()
{
    std::vector<TParRegTab> v;
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA || p->NewVer || p->FormaGenerica || !p->Re_Slu.GetBoolean(0))
            continue;
        const uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
        v.push_back({i, p->Piano, p->Ni, p->Nf, p->Spess, p->Luce, p->Cop,
                     std::vector<uint8_t>(e, e + checkdata::TPareteReg::DimSez)});
    }
    checkdata::TParete::FileChiudi();
    return v;
}

struct TCorsaRegTab {
    esempio_test::TEsempioCalcolato e;
    bool pronta = false;
};

TCorsaRegTab& CorsaRegTab()
{
    static std::unique_ptr<TCorsaRegTab> c;
    if (c)
        return *c;
    c = std::make_unique<TCorsaRegTab>();
    auto& e = c->e;
    esempio_test::CalcolaModello(e, "report_pareti_regolari_tabelle", esempio_test::ModelloParetiPGA);
    if (!e.Riuscito)
        return *c;
    corlin::TDatiCalcoloPGA pga;
    esempio_test::PreferenzeParetiPGA(pga, e.Base);
    calcrun::TServiziPassoPGA s = calcrun::ServiziPassoPGA(e.Modello, e.Calcolo, pga, e.Base, {}, 2);
    s.GeneraElementi();
    calcrun::TFallimentiPGA x;
    s.VerificaFase(calcrun::StatoLimitePGA_SLV, checks::TTipoFaseVerifica::FaseVerPareti, {1.0, 1.0}, true, false, x);
    checkdata::ImpostaNomeFileTmp(e.Base);
    e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    esempio_test::ScriviCorsaParetiPGA(e.Base);
    c->pronta = true;
    return *c;
}

// The chapter of a new design's report, the preferences as they were after.
std::string CapitoloRegolari(TCorsaRegTab& c, const char* nome)
{
    auto& cod = c.e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto intervento = cod.TipoIntervento;
    cod.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    report::TEsitoRelazione esito;
    const std::string t = esempio_test::RelazioneParetiPGA(c.e, {143, 144, 1787, 171}, nome, esito);
    cod.TipoIntervento = intervento;
    EXPECT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    return TrattoTab(t, " Verifica Pareti Regolari.", "");
}

void ScriviSpostamenti(const std::string& file, const std::vector<checks::TVerificaSLD_Elemento>& r)
{
    std::ofstream o(file, std::ios::binary | std::ios::trunc);
    for (const auto& x : r)
        o.write(reinterpret_cast<const char*>(&x), sizeof x);
}

} // namespace

// Each regular wall's base and top sections: the stored ratio νd to two
// decimals, NEd = νd Ac fcd with Ac = L t of the wall and fcd = αcc fck /
// γc of its concrete (NTC 2018 §4.1.2.1.1.1; here an existing concrete,
// fcm / FC with factors 1, NTC 2018 §8.7.2), the limit of the model's
// ductility class, and the outcome; the piece's own axial code failing both
// rows where the ratios alone would pass.
TEST(RelazioneParetiRegolariTabelle, SforzoAssialeNormalizzatoDaiRecord)
{
    auto& c = CorsaRegTab();
    ASSERT_TRUE(c.pronta);
    checkdata::ImpostaNomeFileTmp(c.e.Base);
    const auto pareti = LeggiRegolariTab();
    ASSERT_EQ(pareti.size(), 2u);
    const auto& m = c.e.Modello;
    const auto& cls = m.EditorMateriali.Cls(1);
    // The example's existing concrete: fcm 200 daN/cm² of the cores over
    // FC 1.20 (LC2), partial factors 1: fcd = 166.67 daN/cm².
    const double fcdRif = 200.0 / 1.20;
    ASSERT_NEAR(cls.fcd, fcdRif, 1e-3 * fcdRif);
    const char classe = m.DatiGenModello.getCodiceDuttilita();
    const bool conLimite = classe == 'A' || classe == 'B' || classe == 'H' || classe == 'M';
    const std::string cap = CapitoloRegolari(c, "pareti_regolari_assiale.rtf");
    ASSERT_FALSE(cap.empty());
    const std::string tab = TrattoTab(cap, "Verifica Resistenza massima a compressione sezione cls SLV.",
                                      "Verifica di Resistenza a Flessione Composta SLV.");
    ASSERT_FALSE(tab.empty()) << cap;
    auto righe = RigheTab(tab, 11);
    ASSERT_EQ(righe.size(), 5u) << tab;
    EXPECT_EQ(righe[0][8], "νd");
    righe.erase(righe.begin());
    std::size_t r = 0;
    for (const auto& w : pareti) {
        for (int k = 0; k < 2; ++k, ++r) {
            const float nu = SgTab(w.e.data(), (k == 0 ? Z::Sezione0 : Z::Sezione1) + Z::Nu);
            ASSERT_TRUE(std::isfinite(nu));
            // Walls under their own weight and a floor's: a small, positive
            // compression ratio.
            EXPECT_GT(nu, 0.0f);
            EXPECT_LT(nu, 0.40f);
            const double area = double(w.Luce) * w.Spess;
            const std::vector<std::string> attesa = {
                k == 0 ? std::to_string(w.indice + 1) : "",
                k == 0 ? m.DatiGenModello.getNomePiano(w.Piano) : "",
                k == 0 ? std::to_string(w.Ni) + ", " + std::to_string(w.Nf) : "",
                k == 0 ? "Base" : "Sommità",
                FmtTab("%1.1f", w.Spess),
                FmtTab("%1.1f", w.Cop),
                FmtTab("%1.0f", area),
                FmtTab("%1.0f", nu * area * fcdRif),
                FmtTab("%1.2f", nu),
                conLimite ? (classe == 'H' ? "0.35" : "0.40") : "-",
                w.e[Z::CodSforzoNormale] == 0 && w.e[Z::CodDati] == 0 ? "V" : "NV"};
            EXPECT_EQ(righe[r], attesa);
        }
    }
    std::printf("walls %lld and %lld: nu_d %.4f/%.4f and %.4f/%.4f, fcd %.2f daN/cm2\n",
                static_cast<long long>(pareti[0].indice + 1), static_cast<long long>(pareti[1].indice + 1),
                SgTab(pareti[0].e.data(), Z::Sezione0 + Z::Nu), SgTab(pareti[0].e.data(), Z::Sezione1 + Z::Nu),
                SgTab(pareti[1].e.data(), Z::Sezione0 + Z::Nu), SgTab(pareti[1].e.data(), Z::Sezione1 + Z::Nu),
                cls.fcd);

    // The piece's code says the axial check failed: both rows NV, and
    // with only failed elements asked the wall is the table's only one.
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(pareti[0].indice);
    uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    const uint8_t vecchio = e[Z::CodSforzoNormale];
    e[Z::CodSforzoNormale] = checks::CodPareteCASforzoNormale;
    p->FileWrite(pareti[0].indice);
    checkdata::TParete::FileChiudi();
    const std::string cap2 = CapitoloRegolari(c, "pareti_regolari_assiale_nv.rtf");
    checkdata::TParete::FileApri(false);
    p->FileRead(pareti[0].indice);
    e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    e[Z::CodSforzoNormale] = vecchio;
    p->FileWrite(pareti[0].indice);
    checkdata::TParete::FileChiudi();
    const auto righe2 = RigheTab(TrattoTab(cap2, "Verifica Resistenza massima a compressione sezione cls SLV.",
                                           "Verifica di Resistenza a Flessione Composta SLV."),
                                 11);
    ASSERT_EQ(righe2.size(), 5u);
    EXPECT_EQ(righe2[1][10], "NV");
    EXPECT_EQ(righe2[2][10], "NV");
    EXPECT_EQ(righe2[3][10], "V");
    EXPECT_EQ(righe2[4][10], "V");
}

// The storey drifts of the walls: the quasi-permanent file holds a column,
// the wall of storey 1 (its fixed lines as the model has them), the wall of
// storey 2 (reversed) and a record naming no wall; the table lists the two
// walls under the numbers of their wall records, by storey, with the
// record's drifts, height, limit (0.005 h) and outcome. The frequent and
// the characteristic checks asked without a file give one line each and no
// table. A characteristic file written after the check run (not as the
// run's stamp names its files) leaves every drift set one line, no table.
TEST(RelazioneParetiRegolariTabelle, DeformabilitaDaiFileDegliSpostamenti)
{
    auto& c = CorsaRegTab();
    ASSERT_TRUE(c.pronta);
    checkdata::ImpostaNomeFileTmp(c.e.Base);
    const auto pareti = LeggiRegolariTab();
    ASSERT_EQ(pareti.size(), 2u);
    const auto& m = c.e.Modello;
    const auto preferenze = checkdata::PreferenzeVerifiche();
    auto& sld = checkdata::PreferenzeVerifiche().Sld;
    sld.EseguiVerificaR = true;
    sld.Drp_ca_r = 0.004f;
    sld.EseguiVerificaF = true;
    sld.Drp_ca_f = 0.0045f;
    sld.EseguiVerificaQ = true;
    sld.Drp_ca_q = 0.005f;
    // The quasi-permanent drifts (riferimenti: δlim = 0.005 h; V when
    // δx, δy ≤ δlim).
    const auto muro = [](int piano, int f1, int f2, float dx, float dy, float h, float lim, uint8_t ok) {
        checks::TVerificaSLD_Elemento r;
        r.Piano = piano;
        r.Tipo = 1;
        r.Num1 = f1;
        r.Num2 = f2;
        r.VxRel = dx;
        r.VyRel = dy;
        r.H = h;
        r.VLim = lim;
        r.Verificato = ok;
        return r;
    };
    checks::TVerificaSLD_Elemento colonna = muro(pareti[0].Piano, 7, 7, 0.1f, 0.1f, 300, 1.5f, 1);
    colonna.Tipo = 0;
    const auto& a = pareti[0];
    const auto& b = pareti[1];
    ASSERT_LT(a.Piano, b.Piano);
    // Written storey 2 first: the table orders by storey.
    ScriviSpostamenti(c.e.Base + ".VerificaSLEq2",
                      {colonna, muro(b.Piano, b.Nf, b.Ni, 0.2f, 1.62f, 320, 1.6f, 0),
                       muro(a.Piano, a.Ni, a.Nf, 0.45f, 0.3f, 300, 1.5f, 1), muro(a.Piano, 98, 99, 0.1f, 0.1f, 300, 1.5f, 1)});
    fs::remove(c.e.Base + ".VerificaSLEf2");
    fs::remove(c.e.Base + ".VerificaSLEr2");
    const std::string cap = CapitoloRegolari(c, "pareti_regolari_deformabilita.rtf");
    // The characteristic file planted after the run's stamp: the drift
    // files are refused whole.
    ScriviSpostamenti(c.e.Base + ".VerificaSLEr2", {muro(a.Piano, a.Ni, a.Nf, 0.1f, 0.1f, 300, 1.2f, 1)});
    auto& cod = c.e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto intervento = cod.TipoIntervento;
    cod.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    report::ImpostaContestoRelazione(c.e.Modello, c.e.Calcolo.GetPSefInput(), c.e.Base, "esempio");
    const auto statoEstraneo = report::StatoFileRecordVerifiche(c.e.Modello, ".VerificaSLEq2", 0);
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    cod.TipoIntervento = intervento;
    checkdata::PreferenzeVerifiche() = preferenze;
    for (const char* s : {".VerificaSLEq2", ".VerificaSLEr2"})
        fs::remove(c.e.Base + s);
    esempio_test::RitimbraRecord(c.e.Base);
    EXPECT_EQ(statoEstraneo, report::TStatoRecordVerifiche::NonValidi);
    const std::string def = TrattoTab(cap, "Verifiche SLE - Deformabilità.", "");
    ASSERT_FALSE(def.empty()) << cap;
    EXPECT_NE(def.find("Per le combinazioni caratteristiche il valore limite è: 0.00400 h"), std::string::npos) << def;
    EXPECT_NE(def.find("Verifiche degli spostamenti (Combinazione Caratteristica) non eseguite"), std::string::npos)
        << def;
    EXPECT_NE(def.find("Verifiche degli spostamenti (Combinazione Frequente) non eseguite"), std::string::npos) << def;
    EXPECT_NE(def.find("Per le combinazioni quasi permanenti il valore limite è: 0.00500 h"), std::string::npos) << def;
    // One table only, the first of its number.
    const auto t1 = def.find("Tabella ");
    ASSERT_NE(t1, std::string::npos);
    EXPECT_NE(def.find(".I\n", t1), std::string::npos);
    EXPECT_EQ(def.find("Tabella ", t1 + 1), std::string::npos);
    EXPECT_NE(def.find("\nCombinazione Quasi Permanente|\n"), std::string::npos) << def;
    auto righe = RigheTab(def, 8);
    ASSERT_EQ(righe.size(), 3u) << def;
    righe.insert(righe.begin(), std::vector<std::string>{});
    const std::vector<std::string> r1 = {std::to_string(a.indice + 1), m.DatiGenModello.getNomePiano(a.Piano),
                                         std::to_string(a.Ni) + ", " + std::to_string(a.Nf),
                                         "0.4500", "0.3000", "300.0000", "1.5000", "V"};
    const std::vector<std::string> r2 = {std::to_string(b.indice + 1), m.DatiGenModello.getNomePiano(b.Piano),
                                         std::to_string(b.Nf) + ", " + std::to_string(b.Ni),
                                         "0.2000", "1.6200", "320.0000", "1.6000", "NV"};
    EXPECT_EQ(righe[2], r1);
    EXPECT_EQ(righe[3], r2);
}

// The chapter in a document list, with every service check asked and the
// quasi-permanent drifts on file: the main report keeps the headings, the
// lines of the checks that give no table (the drift files missing, the
// walls without service results) and refers to every table of the single
// document by its label, printing no legend and no row; the listing holds
// those tables under the same labels with the single document's rows.
TEST(RelazioneParetiRegolariTabelle, ListaElaboratiRimandaAiTabulati)
{
    auto& c = CorsaRegTab();
    ASSERT_TRUE(c.pronta);
    checkdata::ImpostaNomeFileTmp(c.e.Base);
    const auto pareti = LeggiRegolariTab();
    ASSERT_EQ(pareti.size(), 2u);
    const auto preferenze = checkdata::PreferenzeVerifiche();
    auto& sle = checkdata::PreferenzeVerifiche().Sle.PareteCA;
    sle.Rara.TensioniEse = sle.Perm.TensioniEse = true;
    sle.Freq.Fessurazione = true;
    auto& sld = checkdata::PreferenzeVerifiche().Sld;
    sld.EseguiVerificaR = sld.EseguiVerificaQ = true;
    sld.Drp_ca_r = 0.004f;
    sld.Drp_ca_q = 0.005f;
    const auto& a = pareti[0];
    checks::TVerificaSLD_Elemento r{};
    r.Piano = a.Piano;
    r.Tipo = 1;
    r.Num1 = a.Ni;
    r.Num2 = a.Nf;
    r.VxRel = 0.45f;
    r.VyRel = 0.3f;
    r.H = 300;
    r.VLim = 1.5f;
    r.Verificato = 1;
    ScriviSpostamenti(c.e.Base + ".VerificaSLEq2", {r});
    fs::remove(c.e.Base + ".VerificaSLEr2");
    auto& cod = c.e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto intervento = cod.TipoIntervento;
    cod.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    const std::vector<int> paragrafi = {143, 144, 1787, 171};
    report::TEsitoRelazione esito;
    const std::string unico = esempio_test::RelazioneParetiPGA(c.e, paragrafi, "pareti_regolari_unico.rtf", esito);
    const auto [relazione, tabulati] = esempio_test::ListaParetiPGA(c.e, paragrafi, "pareti_regolari_lista");
    cod.TipoIntervento = intervento;
    checkdata::PreferenzeVerifiche() = preferenze;
    fs::remove(c.e.Base + ".VerificaSLEq2");
    esempio_test::RitimbraRecord(c.e.Base);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    ASSERT_FALSE(relazione.empty());
    const std::string capU = TrattoTab(unico, " Verifica Pareti Regolari.", "");
    const std::string capR = TrattoTab(relazione, " Verifica Pareti Regolari.", "");
    const std::string capT = TrattoTab(tabulati, " Verifica Pareti Regolari.", "");
    ASSERT_FALSE(capU.empty()) << unico;
    ASSERT_FALSE(capR.empty()) << relazione;
    ASSERT_FALSE(capT.empty()) << tabulati;
    // Axial force, bending, shear, stresses, cracks (n.I to n.V) and the
    // quasi-permanent drifts (the next number's first table).
    const auto etichette = esempio_test::EtichetteTabelleParetiPGA(capU, false);
    ASSERT_EQ(etichette.size(), 6u) << capU;
    const auto l1 = capU.find("Tabella ");
    const std::string n = capU.substr(l1 + 8, capU.find('.', l1) - l1 - 8);
    const std::string nDef = std::to_string(std::stoi(n) + 1);
    for (const std::string& x : {n + ".I", n + ".II", n + ".III", n + ".IV", n + ".V", nDef + ".I"})
        EXPECT_EQ(etichette.count(x), 1u) << x;
    EXPECT_EQ(esempio_test::EtichetteTabelleParetiPGA(capR, true), etichette) << capR;
    EXPECT_TRUE(esempio_test::EtichetteTabelleParetiPGA(capR, false).empty()) << capR;
    EXPECT_EQ(capR.find('|'), std::string::npos) << capR;
    EXPECT_EQ(capR.find("Esito\t"), std::string::npos) << capR;
    EXPECT_EQ(esempio_test::EtichetteTabelleParetiPGA(capT, false), etichette) << capT;
    const auto righe = [](const std::string& t) {
        std::vector<std::string> v;
        std::istringstream s(t);
        for (std::string l; std::getline(s, l);)
            if (l.find('|') != std::string::npos)
                v.push_back(l);
        return v;
    };
    const auto righeU = righe(capU);
    EXPECT_GE(righeU.size(), 12u);
    EXPECT_EQ(righe(capT), righeU);
    // The lines that stand for no table, in every document.
    const std::string senza = "Pareti senza verifiche di esercizio (non conteggiate come verificate): " +
                              std::to_string(pareti[0].indice + 1) + ", " + std::to_string(pareti[1].indice + 1) + ".";
    for (const std::string* t : {&capU, &capR, &capT}) {
        EXPECT_NE(t->find(senza), std::string::npos) << *t;
        EXPECT_NE(t->find("Verifiche degli spostamenti (Combinazione Caratteristica) non eseguite"), std::string::npos)
            << *t;
        EXPECT_NE(t->find("Per le combinazioni quasi permanenti il valore limite è: 0.00500 h"), std::string::npos);
    }
    EXPECT_NE(capR.find("Vedi tabella " + nDef + ".I\n"), std::string::npos) << capR;
}

// The main report of a document list gives, beside the reference to the
// listing's bending and shear tables of the regular walls, the least safety
// factor those tables print: the least of the records' factors (in the
// plane and across it for bending, of the sections with a shear result for
// shear), the same as the least "S" of the listing's table. The axial-force
// table, which prints no factor, gets none.
TEST(RelazioneParetiRegolariTabelle, MinimoAccantoAlRimando)
{
    auto& c = CorsaRegTab();
    ASSERT_TRUE(c.pronta);
    checkdata::ImpostaNomeFileTmp(c.e.Base);
    const auto pareti = LeggiRegolariTab();
    ASSERT_EQ(pareti.size(), 2u);
    // The records' least factors, by hand from the bytes.
    float flex = 1e30f, taglio = 1e30f;
    for (const auto& p : pareti) {
        const uint8_t* e = p.e.data();
        if (e[Z::CodDati] != 0)
            continue;
        for (std::size_t o : {Z::Sezione0, Z::Sezione1}) {
            for (std::size_t k : {Z::CoeffFless, Z::CoeffFuoriPiano}) {
                const float v = SgTab(e, o + k);
                if (std::isfinite(v) && v != 10000.0f && v < 99999.0f)
                    flex = std::min(flex, v);
            }
            const bool calcolato =
                !(SgTab(e, o + Z::VEd) == 0 && SgTab(e, o + Z::VRd) == 0 && SgTab(e, o + Z::CoeffTaglio) == 0);
            if (calcolato && std::isfinite(SgTab(e, o + Z::CoeffTaglio)))
                taglio = std::min(taglio, SgTab(e, o + Z::CoeffTaglio));
        }
    }
    ASSERT_LT(flex, 1e29f);
    ASSERT_LT(taglio, 1e29f);
    std::printf("least factors: bending %.4f, shear %.4f\n", flex, taglio);
    auto& cod = c.e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto intervento = cod.TipoIntervento;
    cod.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    const std::vector<int> paragrafi = {143, 144, 1787, 171};
    const auto [relazione, tabulati] = esempio_test::ListaParetiPGA(c.e, paragrafi, "pareti_regolari_minimo");
    cod.TipoIntervento = intervento;
    esempio_test::RitimbraRecord(c.e.Base);
    const std::string capR = TrattoTab(relazione, " Verifica Pareti Regolari.", "");
    const std::string capT = TrattoTab(tabulati, " Verifica Pareti Regolari.", "");
    ASSERT_FALSE(capR.empty()) << relazione;
    ASSERT_FALSE(capT.empty()) << tabulati;
    const auto l1 = capT.find("Tabella ");
    ASSERT_NE(l1, std::string::npos) << capT;
    const std::string n = capT.substr(l1 + 8, capT.find('.', l1) - l1 - 8);
    // The least "S" of a table of the listing (the next to last of its
    // `colonne` columns: 15 in bending, beside the strains, 13 in shear).
    const auto minimoTabella = [&](const std::string& da, const std::string& a, std::size_t colonne) {
        double m = 1e30;
        const std::size_t s = colonne - 2;
        for (const auto& r : RigheTab(TrattoTab(capT, "Tabella " + da + "\n", "Tabella " + a + "\n"), colonne))
            if (r[s] != "S" && r[s] != "-")
                m = std::min(m, std::stod(r[s]));
        return m;
    };
    const std::string riga = "Il coefficiente di sicurezza minimo della verifica effettuata presenta valore di ";
    for (const auto& [etichetta, prossima, atteso, colonne] :
         {std::tuple{n + ".II", n + ".III", flex, std::size_t{15}},
          std::tuple{n + ".III", n + ".IV", taglio, std::size_t{13}}}) {
        SCOPED_TRACE(etichetta);
        const std::string testo = FmtTab("%.2f", atteso);
        EXPECT_NE(capR.find(riga + testo + "\n\nVedi tabella " + etichetta + "\n"), std::string::npos) << capR;
        EXPECT_NEAR(minimoTabella(etichetta, prossima, colonne), atteso, 0.005);
    }
    // No factor beside the axial force's reference.
    const auto ax = capR.find("Vedi tabella " + n + ".I\n");
    ASSERT_NE(ax, std::string::npos) << capR;
    EXPECT_EQ(capR.rfind(riga, ax), std::string::npos) << capR;
}
