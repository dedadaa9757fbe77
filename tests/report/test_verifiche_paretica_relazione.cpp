// The concrete wall chapter of the report on the example of walls on a
// raft after the walls' check run: the axial force, bending and shear
// tables print, for every checked section of every wall, the values, the
// safety factor and the outcome its record holds; records older than the
// calculation give one line and no table.
#include <optional>
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/sections/UFerriParete.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/nubrel/EsempioPareti.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<esempio_test::TEsempioCalcolato>& ParetiCARel()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return e;
    e = esempio_test::EsempioCondiviso("report_pareti_ca", true);
    if (!e->Riuscito)
        return e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPareti, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return e;
}

std::string TestoParetiCARel(esempio_test::TEsempioCalcolato& e, const std::string& nome, report::TEsitoRelazione* out,
                             bool soloNonVerificati = false, std::vector<int> paragrafi = {143, 144, 1788})
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(e.Base, e.Modello);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "pareti_ca");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    if (soloNonVerificati) {
        report::ImpostazioniRelazione.FiltraElementi = true;
        report::ImpostazioniRelazione.SoloVerificati = false;
    }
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

// The data rows of the table labelled `etichetta`: the rows after its
// caption row (the row that ends with "Esito").
std::vector<std::vector<std::string>> RigheParetiCARel(const std::string& testo, const std::string& etichetta)
{
    std::vector<std::vector<std::string>> righe;
    const auto a = testo.find(etichetta);
    if (a == std::string::npos)
        return righe;
    std::istringstream s(testo.substr(a));
    std::string riga;
    std::getline(s, riga);
    bool dati = false, tabella = false;
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (tabella)
                break;
            continue;
        }
        tabella = true;
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        if (dati)
            righe.push_back(celle);
        else if (!celle.empty() && celle.back() == "Esito")
            dati = true;
    }
    return righe;
}

float SingleParetiCA(const uint8_t* p, std::size_t o)
{
    float v;
    std::memcpy(&v, p + o, sizeof v);
    return v;
}

std::string FmtParetiCA(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

std::string SParetiCA(float s) { return std::isfinite(s) && s < 100000.0f ? FmtParetiCA("%.2f", s) : "-"; }
// A bending factor: the check's 10000 of a direction with no moment is no
// factor either.
std::string SFlexParetiCA(float s) { return s == 10000.0f ? "-" : SParetiCA(s); }

bool TraveParetiCA(const uint8_t* e)
{
    return e[checks::PezzoTraveAperture::Tipo] == checks::PezzoTraveAperture::MarcaTrave &&
           std::fabs(SingleParetiCA(e, 0)) < 1e-20f;
}

// The piers' cross-sections of the example's walls with openings (cm²) and
// the design strength of its C25/30 (daN/cm²), by hand:
// riferimenti/pareti_maschi_sforzo_normale.py.
const std::map<std::string, std::vector<double>> AreeMaschiParetiCA = {
    {"10, 11", {1600.0, 1600.0}}, {"7, 8", {2500.0, 2000.0, 2000.0}}, {"8, 9", {2500.0, 2000.0, 2000.0}}};
constexpr double FcdC25ParetiCA = 141.66666666666666;

std::vector<std::unique_ptr<checkdata::TParete>> LeggiPareteCARel(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TParete::FileApri(false);
    std::vector<std::unique_ptr<checkdata::TParete>> v;
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        v.push_back(std::make_unique<checkdata::TParete>());
        v.back()->FileRead(i);
    }
    checkdata::TParete::FileChiudi();
    return v;
}

} // namespace

// Every section of every wall in the three tables, in record order, with
// the factor and outcome its record holds; the printed normalised axial
// force agrees with NEd / (L t fcd) of the wall's data and concrete.
TEST(ParetiCARelazione, TabelleStampanoCoefficientiEdEsitiDeiRecord)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string t = TestoParetiCARel(*e, "pareti_ca.rtf", &esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_NE(t.find(" Verifica Pareti Dissipative."), std::string::npos);
    EXPECT_NE(t.find("Qui di seguito vengono tabellati i risultati delle verifiche delle pareti della struttura:"),
              std::string::npos);
    EXPECT_NE(t.find("Verifica Resistenza massima a compressione sezione cls SLV."), std::string::npos);
    EXPECT_NE(t.find("Verifica di Resistenza a Flessione Composta SLV."), std::string::npos);
    EXPECT_NE(t.find("Verifica di Resistenza a Taglio SLV"), std::string::npos);

    const auto pareti = LeggiPareteCARel(e->Base);
    int ca = 0;
    for (const auto& p : pareti)
        ca += p->Mater == checkdata::MatCA && p->NewVer && p->Sismica && p->New_Slu.Eseguita ? 1 : 0;
    ASSERT_EQ(ca, 12);

    const auto pos = t.find("Tabella ");
    ASSERT_NE(pos, std::string::npos);
    const std::string n0 = t.substr(pos + 8, t.find('.', pos) - pos - 8);
    const auto ax = RigheParetiCARel(t, "Tabella " + n0 + ".I\n");
    const auto fl = RigheParetiCARel(t, "Tabella " + n0 + ".II\n");
    const auto tg = RigheParetiCARel(t, "Tabella " + n0 + ".III\n");

    namespace Z = checks::PezzoPareteCA;
    namespace T = checks::PezzoTraveAperture;
    std::size_t ia = 0, ifl = 0, it = 0;
    int maschiConAperture = 0, travi = 0, maschiConBande = 0, deformazioniSemplici = 0, deformazioniMaschi = 0;
    for (std::size_t w = 0; w < pareti.size(); ++w) {
        const auto& p = *pareti[w];
        const auto& dop = p.New_Slu.DatiVer.DOP;
        ASSERT_GE(dop.size(), 2u);
        const auto& id = p.Elem.Id[1];
        const auto& cls = e->Modello.EditorMateriali.Cls(e->Modello.Muri.getMuro(id.LocNum, id.LocPia).NumMateriale);
        for (std::size_t k = 0; k < dop.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "parete " << w + 1 << " sezione " << k + 1);
            const uint8_t* v = dop[k].data();
            const uint8_t* c = v + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            ASSERT_EQ(c[Z::CodDati], 0);
            const bool prima = k == 0;
            const bool trave = TraveParetiCA(v);
            const std::string esitoF = c[Z::CodFlessione] == 0 ? "V" : "NV";
            const std::string esitoT = c[Z::CodTaglio] == 0 ? "V" : "NV";
            if (!trave) {
                const auto& a = ax.at(ia++);
                EXPECT_EQ(a[0], prima ? std::to_string(w + 1) : "");
                EXPECT_EQ(a[1], prima ? std::to_string(p.Ni) + ", " + std::to_string(p.Nf) : "");
                EXPECT_EQ(a[4], FmtParetiCA("%1.1f", p.Cop));
                // νd as the record holds it; A = L t of the wall (or of its
                // pier) and NEd = νd A fcd, the largest compression, which
                // can be no less than the governing case's of the bending
                // table.
                const float nu = SingleParetiCA(v, Z::Nu);
                EXPECT_EQ(a[7], FmtParetiCA("%1.2f", std::fabs(nu) < 0.005f ? 0.0f : nu));
                EXPECT_NE(a[7], "-0.00");
                EXPECT_EQ(a[9], c[Z::CodSforzoNormale] == 0 ? "V" : "NV");
                if (dop.size() == 2) {
                    EXPECT_EQ(a[2], k == 0 ? "Base" : "Sommità");
                    EXPECT_EQ(a[5], FmtParetiCA("%1.0f", double(p.Luce) * p.Spess));
                    const double nMax = std::stod(a[6]);
                    EXPECT_NEAR(nMax, nu * double(p.Luce) * p.Spess * cls.fcd, 1.0);
                    EXPECT_GE(nMax + 1.0, SingleParetiCA(v, Z::NEd));
                } else {
                    // A pier: its area from the example's geometry, and
                    // the printed NEd gives back νd = NEd / (Ac fcd) with
                    // the hand fcd (pareti_maschi_sforzo_normale.py); it
                    // once printed "-" for both.
                    EXPECT_EQ(a[2].substr(0, 1), "M");
                    const std::string fili = std::to_string(p.Ni) + ", " + std::to_string(p.Nf);
                    const auto atteso = AreeMaschiParetiCA.find(fili);
                    ASSERT_NE(atteso, AreeMaschiParetiCA.end()) << fili;
                    const std::size_t m = static_cast<std::size_t>(std::stoi(a[2].substr(1)) - 1);
                    ASSERT_LT(m, atteso->second.size());
                    const double area = atteso->second[m];
                    EXPECT_EQ(a[5], FmtParetiCA("%1.0f", area));
                    ASSERT_NE(a[6], "-");
                    const double nMax = std::stod(a[6]);
                    EXPECT_NEAR(nMax / (area * FcdC25ParetiCA), nu, 0.5 / (area * FcdC25ParetiCA) + 1e-4);
                    EXPECT_GE(nMax + 1.0, SingleParetiCA(v, Z::NEd));
                    ++maschiConAperture;
                }
                // X row, then the row across the wall.
                const auto& x = fl.at(ifl++);
                const auto& y = fl.at(ifl++);
                EXPECT_EQ(x[0], a[0]);
                EXPECT_EQ(x[2], a[2]);
                EXPECT_EQ(x[3], "X");
                EXPECT_EQ(x[4], FmtParetiCA("%1.2f", cls.epsC2));
                // A pier with confined ends and a web: both diameters and
                // both spacings, as its record keeps them.
                checks::TBandeVerticaliAperture bande;
                if (checks::BandeMaschioDaRecord(v, true, 1e9, bande)) {
                    EXPECT_EQ(x[7], std::to_string(bande.FiBordo) + "/" + std::to_string(bande.FiCentro));
                    EXPECT_EQ(x[8], FmtParetiCA("%1.1f", bande.PassoBordo) + "/" +
                                        FmtParetiCA("%1.1f", bande.PassoCentro));
                    EXPECT_EQ(bande.FiBordo, v[Z::Fi]);
                    ++maschiConBande;
                } else {
                    EXPECT_EQ(x[7], std::to_string(v[Z::Fi]));
                }
                EXPECT_EQ(x[9], FmtParetiCA("%1.0f", SingleParetiCA(v, Z::NEd)));
                EXPECT_EQ(x[10], FmtParetiCA("%1.0f", SingleParetiCA(v, Z::MEd) / 100.0f));
                const bool senzaMx = SingleParetiCA(v, Z::MEd) == 0.0f && SingleParetiCA(v, Z::MRd) == 0.0f;
                // The strains of the section's resisting planes as its
                // element result keeps them, the wall of one piece's as the
                // piers'; none only where the plane has no moment.
                const auto eps = checks::DeformazioniMaschioDaRecord(v);
                EXPECT_EQ(x[11], senzaMx ? "-" : FmtParetiCA("%f", eps.EpsCls));
                EXPECT_EQ(x[12], senzaMx ? "-" : FmtParetiCA("%f", eps.EpsAcciaio));
                if (!senzaMx) {
                    // A plane pivots on the concrete's εcu or the bars' εud,
                    // or keeps the whole section compressed.
                    EXPECT_TRUE(std::fabs(eps.EpsCls - 3.5) < 1e-3 || std::fabs(eps.EpsAcciaio - 67.5) < 1e-3 ||
                                eps.EpsAcciaio == 0.0)
                        << eps.EpsCls << " " << eps.EpsAcciaio;
                    ++(dop.size() == 2 ? deformazioniSemplici : deformazioniMaschi);
                }
                EXPECT_EQ(x[13], FmtParetiCA("%1.0f", SingleParetiCA(v, Z::NRd)));
                EXPECT_EQ(x[14], senzaMx ? "-" : FmtParetiCA("%1.0f", SingleParetiCA(v, Z::MRd) / 100.0f));
                EXPECT_EQ(x[15], SFlexParetiCA(SingleParetiCA(v, Z::CoeffFless)));
                EXPECT_EQ(x[16], esitoF);
                // When the plane governs, S = MRd / MEd at the same axial
                // force, from the printed moments (each rounded to 1 daNm).
                const double sx = x[15] == "-" ? 1e30 : std::stod(x[15]), mEd = std::stod(x[10]),
                             mRd = x[14] == "-" ? 0.0 : std::stod(x[14]);
                if (mEd >= 100 && x[15] != "-" && y[15] != "-" && sx < std::stod(y[15])) {
                    EXPECT_NEAR(sx, mRd / mEd, sx * (0.5 / mEd + 0.5 / mRd) + 0.006);
                }
                EXPECT_EQ(y[0], "");
                EXPECT_EQ(y[3], "Y");
                const bool senzaMy = y[15] == "-";
                EXPECT_EQ(y[11], senzaMy ? "-" : FmtParetiCA("%f", eps.EpsClsFuoriPiano));
                EXPECT_EQ(y[12], senzaMy ? "-" : FmtParetiCA("%f", eps.EpsAcciaioFuoriPiano));
                EXPECT_EQ(y[15], SFlexParetiCA(SingleParetiCA(v, Z::CoeffFuoriPiano)));
                const auto& s = tg.at(it++);
                EXPECT_EQ(s[2], a[2]);
                EXPECT_EQ(s[4], FmtParetiCA("%1.1f", SingleParetiCA(v, Z::Cot)));
                EXPECT_EQ(s[7], FmtParetiCA("%.2f", SingleParetiCA(v, Z::Eps)));
                EXPECT_EQ(s[8], FmtParetiCA("%1.0f", SingleParetiCA(v, Z::VEd)));
                EXPECT_EQ(s[9], FmtParetiCA("%1.0f", SingleParetiCA(v, Z::VRds)));
                EXPECT_EQ(s[10], FmtParetiCA("%1.0f", SingleParetiCA(v, Z::VRdMax)));
                EXPECT_EQ(s[11], FmtParetiCA("%1.0f", SingleParetiCA(v, Z::VRd)));
                EXPECT_EQ(s[12], SParetiCA(SingleParetiCA(v, Z::CoeffTaglio)));
                EXPECT_EQ(s[13], esitoT);
                // S = VRd / VSd from the printed shears; VRd at most the
                // lesser of the bars' and the struts' resistances.
                const double vEd = std::stod(s[8]), vRd = std::stod(s[11]);
                EXPECT_LE(vRd, std::min(std::stod(s[9]), std::stod(s[10])) + 1.0);
                if (vEd >= 100 && s[12] != "-") {
                    EXPECT_NEAR(std::stod(s[12]), vRd / vEd, vRd / vEd * (0.5 / vEd + 0.5 / vRd) + 0.006);
                }
            } else {
                ++travi;
                const auto& x = fl.at(ifl++);
                EXPECT_EQ(x[2].substr(0, 1), "T");
                EXPECT_EQ(x[10], FmtParetiCA("%1.0f", SingleParetiCA(v, T::MEd) / 100.0f));
                // A lintel end keeps no strains.
                EXPECT_EQ(x[11], "-");
                EXPECT_EQ(x[12], "-");
                EXPECT_EQ(x[15], SParetiCA(SingleParetiCA(v, T::CoeffFless)));
                EXPECT_EQ(x[16], esitoF);
                const auto& s = tg.at(it++);
                EXPECT_EQ(s[2], x[2]);
                EXPECT_EQ(s[8], FmtParetiCA("%1.0f", SingleParetiCA(v, T::VEd)));
                EXPECT_EQ(s[12], SParetiCA(SingleParetiCA(v, T::CoeffTaglio)));
                EXPECT_EQ(s[13], esitoT);
            }
        }
    }
    EXPECT_EQ(ia, ax.size());
    EXPECT_EQ(ifl, fl.size());
    EXPECT_EQ(it, tg.size());
    // The example has walls with openings: their piers and lintels are in.
    EXPECT_GT(maschiConAperture, 0);
    // The example's critical-zone piers that can take them: confined ends.
    EXPECT_GT(maschiConBande, 0);
    EXPECT_GT(travi, 0);
    // Walls of one piece and piers both print their sections' strains.
    EXPECT_GT(deformazioniSemplici, 0);
    EXPECT_GT(deformazioniMaschi, 0);
    EXPECT_NE(t.find("Cls\t: deformazione massima del calcestruzzo compresso"), std::string::npos);
    EXPECT_NE(t.find("acc\t: deformazione massima dell’armatura tesa"), std::string::npos);
    // Which count a lintel's bar cell holds: one face's, a block lintel's
    // whole section's.
    EXPECT_NE(t.find("(nelle travi numero di barre per lato;"), std::string::npos);
    EXPECT_NE(t.find("nelle travi delle pareti in blocchi cassero numero di barre di tutta la sezione, nei suoi corsi);"),
              std::string::npos);
    // The bending table's legend tells the reader what the two figures of
    // such a pier's bar cells are, before the table.
    const auto legenda = t.find("a/b\t: nei maschi con zone confinate, valore delle zone confinate (a) e della zona "
                                "non confinata (b);");
    ASSERT_NE(legenda, std::string::npos);
    EXPECT_LT(legenda, t.find("Tabella " + n0 + ".II\n"));
    EXPECT_GT(legenda, t.find("Tabella " + n0 + ".I\n"));
}

// Wall records of another calculation: one line, no table, and the
// paragraph named among those left out.
// The coupling beams' diagonals and the hoops of their cages, after the
// checks' tables: one row a lintel end whose shear its diagonals carry, as
// its record keeps them, the hoops 10 mm every 10 cm (NTC 2018 §7.4.4.6);
// and what a wall's bars could not hold as the code asks, as the bar
// source lays it (here one that says it of every wall), named by wall.
TEST(ParetiCARelazione, DiagonaliEStaffeDelleTraviDiCollegamento)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    struct TFonteAvvisi final : checks::IFontiFerriParete {
        void GeneraFerriParete(const nubrel::TInputMovra&, const checkdata::TParete&, bool,
                               checks::TFerriGeneratoreParete&) override {}
        void GraficizzazioneParete(const nubrel::TInputMovra&, const checkdata::TParete& p, bool,
                                   checks::TGrafFerriParete& d) override
        {
            if (p.Ni == 7)
                d.Avvisi = {"Ancoraggio delle barre longitudinali della trave sopra il foro 1 non contenuto nella "
                            "parete: da verificare"};
        }
        std::optional<int32_t> AcciaioFerriPropri(const nubrel::TInputMovra&, const checkdata::TParete&) override
        {
            return std::nullopt;
        }
    } fonte;
    checks::IFontiFerriParete* prima = checks::FontiFerriPareteDistinte();
    checks::RegistraFontiFerriPareteDistinte(&fonte);
    report::TEsitoRelazione esito;
    const std::string t = TestoParetiCARel(*e, "pareti_ca_diagonali.rtf", &esito);
    checks::RegistraFontiFerriPareteDistinte(prima);
    ASSERT_TRUE(esito.scritto);
    namespace T = checks::PezzoTraveAperture;
    std::vector<std::array<std::string, 3>> attese;
    std::vector<int> conAvviso;
    const auto pareti = LeggiPareteCARel(e->Base);
    for (std::size_t i = 0; i < pareti.size(); ++i) {
        const auto& p = *pareti[i];
        if (p.Mater != checkdata::MatCA || !p.NewVer || !p.Sismica || !p.New_Slu.Eseguita)
            continue;
        if (p.Ni == 7)
            conAvviso.push_back(static_cast<int>(i + 1));
        for (const auto& d : p.New_Slu.DatiVer.DOP) {
            const uint8_t* v = d.data();
            if (!TraveParetiCA(v) || v[T::Accoppiamento] == 0 ||
                v[checkdata::TDatiOut_Elem::ByteRisProgEtVer + checks::PezzoPareteCA::CodDati] != 0)
                continue;
            const auto gb = checks::GabbieTraveDaRecord(v);
            ASSERT_TRUE(gb.Presenti());
            EXPECT_EQ(gb.FiStaffe, 10);
            EXPECT_DOUBLE_EQ(gb.Passo, 10);
            attese.push_back({std::to_string(v[T::BarreDiag]) + "\xC3\x98" + std::to_string(v[T::FiDiag]),
                              "\xC3\x98" "10/" + FmtParetiCA("%1.1f", 10),
                              FmtParetiCA("%1.1f", gb.Larghezza) + " x " + FmtParetiCA("%1.1f", gb.Altezza)});
        }
    }
    ASSERT_FALSE(attese.empty());
    const auto righe = RigheParetiCARel(t, "Armatura diagonale delle travi di collegamento");
    ASSERT_EQ(righe.size(), attese.size());
    for (std::size_t k = 0; k < righe.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_GE(righe[k].size(), 7u);
        const std::size_t c = righe[k].size() - 4;
        EXPECT_EQ(righe[k][c], attese[k][0]);
        EXPECT_EQ(righe[k][c + 1], attese[k][1]);
        EXPECT_EQ(righe[k][c + 2], attese[k][2]);
    }
    ASSERT_FALSE(conAvviso.empty());
    EXPECT_NE(t.find("Avvisi sulle armature delle pareti:"), std::string::npos);
    for (const int i : conAvviso)
        EXPECT_NE(t.find("Parete " + std::to_string(i) +
                         ": Ancoraggio delle barre longitudinali della trave sopra il foro 1 non contenuto nella "
                         "parete: da verificare."),
                  std::string::npos)
            << i;
}

TEST(ParetiCARelazione, RecordObsoletiUnaRigaNessunaTabella)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    std::optional<esempio_test::TCalcoloRipetuto> ripetuto(std::in_place, e->Base, e->Modello);
    report::TEsitoRelazione esito;
    const std::string t = TestoParetiCARel(*e, "pareti_ca_obsolete.rtf", &esito);
    ripetuto.reset();
    EXPECT_NE(t.find(" Verifica Pareti Dissipative."), std::string::npos);
    EXPECT_NE(t.find("sono precedenti alle ultime modifiche"), std::string::npos) << t;
    EXPECT_EQ(t.find("Verifica di Resistenza a Flessione Composta SLV."), std::string::npos);
    EXPECT_EQ(t.find("Tabella "), std::string::npos);
    ASSERT_EQ(esito.saltati.size(), 1u);
    EXPECT_EQ(esito.saltati[0].id, 1788);
}

// A section with no moment either way: the check writes 10000 as both
// factors and computes no resisting moment; the bending table prints "-"
// in the resisting moment and factor cells of both rows, never 10000.00,
// and the section passes.
TEST(ParetiCARelazione, SenzaMomentoNessunCoefficiente)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    namespace Z = checks::PezzoPareteCA;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(0);
    ASSERT_GE(p->New_Slu.DatiVer.DOP.size(), 2u);
    auto& d = p->New_Slu.DatiVer.DOP[0];
    ASSERT_FALSE(TraveParetiCA(d.data()));
    const auto copia = d;
    auto scrivi = [&](std::size_t o, float v) { std::memcpy(d.data() + o, &v, sizeof v); };
    scrivi(Z::MEd, 0.0f);
    scrivi(Z::MRd, 0.0f);
    scrivi(Z::CoeffFless, 10000.0f);
    scrivi(Z::CoeffFuoriPiano, 10000.0f);
    scrivi(Z::MRdFuoriPiano, 0.0f);
    uint8_t* c = d.data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    c[Z::CodFlessione] = 0;
    p->FileWrite(0);
    checkdata::TParete::FileChiudi();
    const std::string t = TestoParetiCARel(*e, "pareti_ca_senza_momento.rtf", nullptr);
    checkdata::TParete::FileApri(false);
    d = copia;
    p->FileWrite(0);
    checkdata::TParete::FileChiudi();

    const auto pos = t.find("Tabella ");
    ASSERT_NE(pos, std::string::npos);
    const std::string n0 = t.substr(pos + 8, t.find('.', pos) - pos - 8);
    const auto fl = RigheParetiCARel(t, "Tabella " + n0 + ".II\n");
    ASSERT_GE(fl.size(), 2u);
    const auto& x = fl[0];
    const auto& y = fl[1];
    ASSERT_EQ(x.size(), 17u);
    EXPECT_EQ(x[0], "1");
    EXPECT_EQ(x[3], "X");
    EXPECT_EQ(x[10], "0");
    // No plane either way: no strains.
    EXPECT_EQ(x[11], "-");
    EXPECT_EQ(x[12], "-");
    EXPECT_EQ(x[14], "-");
    EXPECT_EQ(x[15], "-");
    EXPECT_EQ(x[16], "V");
    EXPECT_EQ(y[3], "Y");
    EXPECT_EQ(y[11], "-");
    EXPECT_EQ(y[12], "-");
    EXPECT_EQ(y[14], "-");
    EXPECT_EQ(y[15], "-");
    EXPECT_EQ(y[16], "V");
    EXPECT_EQ(t.find("10000.00"), std::string::npos);
}

// The strains columns of the bending table read the element results: the
// hand section of riferimenti/pareti_ca_deformazioni_relazione.py (100 x 20,
// three rows of two 12 mm bars) checked at its two cases and written into
// the first wall's two sections prints, in the plane, εcls 3.5 and εacc
// 9.540633 ‰ (N 50 000 daN), 1.745265 and 67.5 ‰ (N -20 000 daN), across
// 3.5 and 7.001606, 2.749775 and 67.5 ‰; a record written before the strains
// were kept (zeros) prints "-".
TEST(ParetiCARelazione, DeformazioniDellaSezioneAMano)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    checks::TDatiPareteCA d;
    d.L = 100;
    d.t = 20;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Classe = 'B';
    d.FiVerticali = 12;
    d.PassoVerticali = 45.6;
    d.PosizioniVerticali = {4.4, 50, 95.6};
    d.FiOrizzontali = 8;
    d.PassoOrizzontali = 20;
    d.VerificaTaglio = false;
    struct TCaso {
        double N, M, MFuori;
        const char *epsC, *epsS, *epsCFuori, *epsSFuori;
    };
    const std::string e1 = FmtParetiCA("%f", 3.5), e2 = FmtParetiCA("%f", 9.540633), e3 = FmtParetiCA("%f", 7.001606),
                      e4 = FmtParetiCA("%f", 1.745265), e5 = FmtParetiCA("%f", 67.5),
                      e6 = FmtParetiCA("%f", 2.749775);
    const TCaso casi[2] = {{50000, 3e6, 2e5, e1.c_str(), e2.c_str(), e1.c_str(), e3.c_str()},
                           {-20000, 2e5, 5e4, e4.c_str(), e5.c_str(), e6.c_str(), e5.c_str()}};
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    // The first wall of one piece (two sections, base and top).
    auto p = std::make_unique<checkdata::TParete>();
    int64_t iw = 0;
    for (; iw < checkdata::TParete::FileSize(); ++iw) {
        p->FileRead(iw);
        if (p->New_Slu.DatiVer.DOP.size() == 2)
            break;
    }
    ASSERT_LT(iw, checkdata::TParete::FileSize());
    const std::string nome = std::to_string(iw + 1);
    const auto copia = p->New_Slu.DatiVer.DOP;
    for (std::size_t k = 0; k < 2; ++k) {
        checks::TSollSezionePareteCA s;
        s.N1 = s.N2 = casi[k].N;
        s.M = casi[k].M;
        s.MFuoriPiano = casi[k].MFuori;
        const auto r = checks::VerificaSezionePezzoPareteCA(d, s);
        ASSERT_EQ(r.CodDati, 0);
        uint8_t* el = p->New_Slu.DatiVer.DOP[k].data();
        checks::ScriviSezionePareteCA(el, 0, r);
        checks::ScriviDeformazioniMaschioAperture(el, r);
        el[checkdata::TDatiOut_Elem::ByteRisProgEtVer + checks::PezzoPareteCA::CodFlessione] = 0;
    }
    p->FileWrite(iw);
    checkdata::TParete::FileChiudi();
    const std::string t = TestoParetiCARel(*e, "pareti_ca_deformazioni.rtf", nullptr);
    // The same sections as written before the strains were kept.
    checkdata::TParete::FileApri(false);
    for (auto& el : p->New_Slu.DatiVer.DOP)
        std::memset(el.data() + checks::DeformazioniMaschioAperture::Base, 0, checks::DeformazioniMaschioAperture::Fine);
    p->FileWrite(iw);
    checkdata::TParete::FileChiudi();
    const std::string tv = TestoParetiCARel(*e, "pareti_ca_deformazioni_vecchie.rtf", nullptr);
    checkdata::TParete::FileApri(false);
    p->New_Slu.DatiVer.DOP = copia;
    p->FileWrite(iw);
    checkdata::TParete::FileChiudi();

    for (const std::string* testo : {&t, &tv}) {
        const bool vecchio = testo == &tv;
        SCOPED_TRACE(vecchio ? "scritto prima" : "con le deformazioni");
        const auto pos = testo->find("Tabella ");
        ASSERT_NE(pos, std::string::npos);
        const std::string n0 = testo->substr(pos + 8, testo->find('.', pos) - pos - 8);
        const auto fl = RigheParetiCARel(*testo, "Tabella " + n0 + ".II\n");
        std::size_t i0 = 0;
        while (i0 < fl.size() && fl[i0][0] != nome)
            ++i0;
        ASSERT_LE(i0 + 4, fl.size()) << nome;
        for (std::size_t k = 0; k < 2; ++k) {
            const auto& x = fl[i0 + 2 * k];
            const auto& y = fl[i0 + 2 * k + 1];
            ASSERT_EQ(x.size(), 17u);
            EXPECT_EQ(x[2], k == 0 ? "Base" : "Sommità");
            EXPECT_EQ(x[3], "X");
            EXPECT_EQ(y[3], "Y");
            EXPECT_EQ(x[11], vecchio ? "-" : casi[k].epsC);
            EXPECT_EQ(x[12], vecchio ? "-" : casi[k].epsS);
            EXPECT_EQ(y[11], vecchio ? "-" : casi[k].epsCFuori);
            EXPECT_EQ(y[12], vecchio ? "-" : casi[k].epsSFuori);
        }
    }
}

// With only failed elements asked for, the shear table holds exactly the
// sections whose record failed in shear (one more is made to fail here),
// all marked NV; the tables of checks that all passed are left out and
// the ordinals count only the tables written.
TEST(ParetiCARelazione, FiltroSoloNonVerificati)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    namespace Z = checks::PezzoPareteCA;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(1);
    ASSERT_GE(p->New_Slu.DatiVer.DOP.size(), 2u);
    uint8_t* c = p->New_Slu.DatiVer.DOP[1].data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    const uint8_t prima = c[Z::CodTaglio];
    ASSERT_EQ(prima, 0);
    c[Z::CodTaglio] = 11;
    p->FileWrite(1);
    checkdata::TParete::FileChiudi();
    const auto pareti = LeggiPareteCARel(e->Base);
    const std::string t = TestoParetiCARel(*e, "pareti_ca_filtro.rtf", nullptr, true);
    checkdata::TParete::FileApri(false);
    c[Z::CodTaglio] = prima;
    p->FileWrite(1);
    checkdata::TParete::FileChiudi();

    std::size_t nvTaglio = 0, nvAltro = 0;
    for (const auto& w : pareti)
        for (const auto& d : w->New_Slu.DatiVer.DOP) {
            const uint8_t* k = d.data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            nvTaglio += k[Z::CodTaglio] != 0 || k[Z::CodDati] != 0 ? 1 : 0;
            nvAltro += k[Z::CodFlessione] != 0 || k[Z::CodSforzoNormale] != 0 || k[Z::CodDati] != 0 ? 1 : 0;
        }
    EXPECT_NE(t.find("Verifica di Resistenza a Taglio SLV"), std::string::npos);
    const auto pos = t.find("Tabella ");
    ASSERT_NE(pos, std::string::npos);
    const std::string n0 = t.substr(pos + 8, t.find('.', pos) - pos - 8);
    std::vector<std::vector<std::string>> tg;
    if (nvAltro == 0) {
        EXPECT_EQ(t.find("Verifica di Resistenza a Flessione Composta SLV."), std::string::npos);
        EXPECT_EQ(t.find("Verifica Resistenza massima a compressione sezione cls SLV."), std::string::npos);
        // Without outcome filter the ductility tables follow the shear table.
        const auto l2 = t.find("Tabella " + n0 + ".II");
        if (l2 != std::string::npos) {
            EXPECT_GT(l2, t.find("Dettagli costruttivi per la duttilità."));
        }
        tg = RigheParetiCARel(t, "Tabella " + n0 + ".I\n");
    } else {
        tg = RigheParetiCARel(t, "Verifica di Resistenza a Taglio SLV");
    }
    ASSERT_EQ(tg.size(), nvTaglio);
    bool parete2 = false;
    for (const auto& r : tg) {
        EXPECT_EQ(r[13], "NV");
        parete2 = parete2 || r[0] == "2";
    }
    EXPECT_TRUE(parete2);
}

// The example's walls are dissipative (CD"B", q 2.0): a wall whose record
// says non-dissipative goes to the other chapter, which names a wall with
// its storey, and takes the next table number; the dissipative chapter
// leaves it out.
TEST(ParetiCARelazione, PareteNonDissipativaNelSuoCapitolo)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(2);
    ASSERT_TRUE(p->Sismica);
    p->Sismica = false;
    p->FileWrite(2);
    checkdata::TParete::FileChiudi();
    const std::string t = TestoParetiCARel(*e, "pareti_ca_non_dissipative.rtf", nullptr, false, {143, 144, 1788, 1789});
    checkdata::TParete::FileApri(false);
    p->Sismica = true;
    p->FileWrite(2);
    checkdata::TParete::FileChiudi();

    const auto d = t.find(" Verifica Pareti Dissipative.");
    const auto nd = t.find(" Verifica Pareti Non Dissipative.");
    ASSERT_NE(d, std::string::npos);
    ASSERT_NE(nd, std::string::npos);
    ASSERT_LT(d, nd);
    // The non-dissipative wall (class "N" under NTC 2018) was held within
    // first yield in its plane: its chapter's bending legend says so, the
    // dissipative one's does not.
    const std::string primoSnervamento = "momento al primo snervamento delle armature nella direzione X e nelle travi";
    const auto ps = t.find(primoSnervamento);
    ASSERT_NE(ps, std::string::npos);
    EXPECT_GT(ps, nd);
    EXPECT_EQ(t.find(primoSnervamento, ps + 1), std::string::npos);
    const auto pos = t.find("Tabella ", d);
    ASSERT_NE(pos, std::string::npos);
    const int n0 = std::stoi(t.substr(pos + 8, t.find('.', pos) - pos - 8));
    // The dissipative chapter: no row of wall 3.
    const auto fl = RigheParetiCARel(t, "Tabella " + std::to_string(n0) + ".II\n");
    ASSERT_FALSE(fl.empty());
    for (const auto& r : fl)
        EXPECT_NE(r[0], "3");
    // The other chapter: the next number, wall 3 alone with its storey.
    const auto fn = RigheParetiCARel(t, "Tabella " + std::to_string(n0 + 1) + ".II\n");
    ASSERT_GE(fn.size(), 4u);
    EXPECT_GT(t.find("Tabella " + std::to_string(n0 + 1) + ".I\n"), nd);
    EXPECT_EQ(fn[0][0], "3");
    EXPECT_EQ(fn[0][1], e->Modello.DatiGenModello.getNomePiano(p->Piano));
    EXPECT_EQ(fn[0][2], std::to_string(p->Ni) + ", " + std::to_string(p->Nf));
    EXPECT_EQ(fn[0][4], "X");
    // Its identification, the data, the bars, the actions with the two
    // strains, the resistances, the factor and the outcome.
    EXPECT_EQ(fn[0].size(), 18u);
    for (const auto& r : fn)
        EXPECT_TRUE(r[0].empty() || r[0] == "3") << r[0];
}

// A wall of the chapter without results is named in one line and printed
// in no table.
TEST(ParetiCARelazione, PareteSenzaRisultatiNominata)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(3);
    const auto salvata = std::make_unique<checkdata::TParete>(*p);
    p->New_Slu.Clear();
    p->FileWrite(3);
    checkdata::TParete::FileChiudi();
    const std::string t = TestoParetiCARel(*e, "pareti_ca_senza.rtf", nullptr);
    checkdata::TParete::FileApri(false);
    salvata->FileWrite(3);
    checkdata::TParete::FileChiudi();

    EXPECT_NE(t.find("Pareti senza risultati di verifica: 4."), std::string::npos);
    const auto pos = t.find("Tabella ");
    ASSERT_NE(pos, std::string::npos);
    const std::string n0 = t.substr(pos + 8, t.find('.', pos) - pos - 8);
    const auto fl = RigheParetiCARel(t, "Tabella " + n0 + ".II\n");
    ASSERT_FALSE(fl.empty());
    for (const auto& r : fl)
        EXPECT_NE(r[0], "4");
}

namespace {

// Results that hold the node rows of no wall.
class TSollecitazioniSenzaRigheRel : public checks::ISollecitazioniMaschi {
public:
    bool RighePresenti(int) override { return false; }
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, checks::TMatriceSollMaschio&) override
    {
        throw std::logic_error("forze lette senza righe");
    }
    checks::TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override
    {
        throw std::logic_error("forze lette senza righe");
    }
};

} // namespace

// A wall the check refused because the results lack its node rows: its
// rows print no figures and fail, and its reason is named after the tables.
TEST(ParetiCARelazione, PareteRifiutataConIlMotivo)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(3);
    const auto salvata = std::make_unique<checkdata::TParete>(*p);
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniSenzaRigheRel soll;
    checks::TContestoPareti c;
    c.Modello = &e->Modello;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = checks::PreparaDatiSismiciPareti(e->Modello, e->Calcolo);
    EXPECT_FALSE(checks::VerificaPareteCA(c, *p, corlin::TV_SLV));
    ASSERT_EQ(p->New_Slu.DatiVer.DOP.size(), 1u);
    p->FileWrite(3);
    checkdata::TParete::FileChiudi();
    const std::string t = TestoParetiCARel(*e, "pareti_ca_rifiutata.rtf", nullptr);
    checkdata::TParete::FileApri(false);
    salvata->FileWrite(3);
    checkdata::TParete::FileChiudi();

    EXPECT_NE(t.find("Pareti non verificate:\nParete 4: Nodi di bordo della parete non presenti nei risultati del "
                     "calcolo: verifica non eseguita, ripetere il calcolo della struttura."),
              std::string::npos)
        << t.substr(t.rfind("Tabella "));
    const std::string intatta = TestoParetiCARel(*e, "pareti_ca_intatta.rtf", nullptr);
    EXPECT_EQ(intatta.find("Pareti non verificate:"), std::string::npos);
}

// Service stresses and cracking asked for in the preferences before the
// check run: the chapter's tables 8 and 9 print, for every section that
// holds them, the values its record keeps (N with the sign turned,
// moments in daN·m, stresses, limits, crack widths, S and outcome), the
// pier sections of the walls with openings among them; walls without
// them would be named in one line. Asked
// only after the run, the tables hold no row and the walls are named.
TEST(ParetiCARelazione, TabelleEsercizioDaiRecord)
{
    auto& sle = checkdata::PreferenzeVerifiche().Sle.PareteCA;
    auto& sld = checkdata::PreferenzeVerifiche().Sld.EseguiResistenza;
    const auto prima = sle;
    const auto primaSld = sld;
    sld = true;
    sle.Rara.TensioniEse = true;
    sle.Perm.TensioniEse = true;
    sle.Freq.Fessurazione = true;
    sle.Perm.Fessurazione = true;
    auto e = esempio_test::EsempioCondiviso("report_pareti_ca_sle", true);
    ASSERT_TRUE(e && e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
        mv.NumThread = 1;
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPareti, false);
    }
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    const std::string t = TestoParetiCARel(*e, "pareti_ca_sle.rtf", nullptr);
    sle = prima;
    sld = primaSld;
    ASSERT_NE(t.find("Verifiche SLE - Stato Tensionale."), std::string::npos);
    ASSERT_NE(t.find("Verifiche SLE - Fessurazione."), std::string::npos);
    EXPECT_EQ(t.find("non ne conserva i risultati"), std::string::npos);
    const auto tens = RigheParetiCARel(t, "Verifiche SLE - Stato Tensionale.");
    const auto fess = RigheParetiCARel(t, "Verifiche SLE - Fessurazione.");

    namespace E = checks::ElemPareteCA;
    const auto pareti = LeggiPareteCARel(e->Base);
    std::size_t it = 0, jf = 0;
    std::string senza;
    for (std::size_t w = 0; w < pareti.size(); ++w) {
        const auto& p = *pareti[w];
        if (p.Mater != checkdata::MatCA || !p.NewVer || !p.Sismica || !p.New_Slu.Eseguita)
            continue;
        bool primaT = true, primaF = true, manca = false;
        const auto& id = p.Elem.Id[1];
        const double fck = m.EditorMateriali.Cls(m.Muri.getMuro(id.LocNum, id.LocPia).NumMateriale).fck;
        for (std::size_t k = 0; k < p.New_Slu.DatiVer.DOP.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "parete " << w + 1 << " sezione " << k + 1);
            const uint8_t* v = p.New_Slu.DatiVer.DOP[k].data();
            // The storey's governing service result stands with its first
            // section.
            if (v[E::Effettuate + E::EffTens] == 0) {
                manca = manca || k == 0;
                continue;
            }
            ASSERT_NE(v[E::Effettuate + E::EffTens + 2], 0);
            ASSERT_NE(v[E::Effettuate + E::EffFess + 1], 0);
            bool primaVoce = true;
            for (const auto& [blocco, comb] : {std::pair{E::TE_R, "Caratt."}, std::pair{E::TE_QP, "Q.Perm."}}) {
                const auto& r = tens.at(it++);
                const uint8_t* b = v + blocco;
                EXPECT_EQ(r[0], primaT ? std::to_string(w + 1) : "");
                EXPECT_EQ(r[1], primaT ? std::to_string(p.Ni) + ", " + std::to_string(p.Nf) : "");
                EXPECT_EQ(r[3], primaVoce ? FmtParetiCA("%1.1f", p.Cop) : "");
                EXPECT_EQ(r[4], comb);
                EXPECT_EQ(r[5], FmtParetiCA("%1.0f", -SingleParetiCA(b, 0)));
                EXPECT_EQ(r[6], FmtParetiCA("%.2f", SingleParetiCA(b, 4) / 100));
                EXPECT_EQ(r[8], FmtParetiCA("%.2f", SingleParetiCA(b, 24)));
                EXPECT_EQ(r[9], FmtParetiCA("%.2f", SingleParetiCA(b, 20)));
                EXPECT_EQ(r[10], FmtParetiCA("%.2f", SingleParetiCA(b, 16)));
                EXPECT_EQ(r[11], FmtParetiCA("%.2f", SingleParetiCA(b, 12)));
                const float sc = SingleParetiCA(b, 28);
                EXPECT_EQ(r[12], std::fabs(sc - 100000.0f) <= 1 ? "-" : FmtParetiCA("%.2f", sc));
                EXPECT_EQ(r[13], sc >= 1 ? "V" : "NV");
                // A compressed section in service: stresses and limits as
                // the check found them (σc within 0.60 fck). The pier
                // sections of a wall with openings (more than the two
                // sections of a plain wall) may be nearly unloaded or in
                // tension: σc 0 there.
                if (p.New_Slu.DatiVer.DOP.size() == 2) {
                    EXPECT_GT(std::stod(r[8]), 0.0);
                } else {
                    EXPECT_GE(std::stod(r[8]), 0.0);
                }
                EXPECT_NEAR(std::stod(r[10]), (blocco == E::TE_R ? 0.60 : 0.45) * fck, 0.006);
                primaT = primaVoce = false;
            }
            primaVoce = true;
            for (const auto& [blocco, comb] : {std::pair{E::Fess_F, "Freq."}, std::pair{E::Fess_QP, "Q.Perm."}}) {
                const auto& r = fess.at(jf++);
                const uint8_t* b = v + blocco;
                EXPECT_EQ(r[0], primaF ? std::to_string(w + 1) : "");
                EXPECT_EQ(r[3], primaVoce ? FmtParetiCA("%1.1f", p.Cop) : "");
                EXPECT_EQ(r[4], comb);
                EXPECT_EQ(r[5], FmtParetiCA("%1.0f", -SingleParetiCA(b, 0)));
                EXPECT_EQ(r[6], FmtParetiCA("%1.0f", SingleParetiCA(b, 4) / 100));
                EXPECT_EQ(r[8], FmtParetiCA("%.2f", SingleParetiCA(b, 12)));
                EXPECT_EQ(r[9], FmtParetiCA("%.3f", SingleParetiCA(b, 16)));
                const float sc = SingleParetiCA(b, 20);
                EXPECT_EQ(r[10], std::fabs(sc - 100000.0f) <= 1 ? "-" : FmtParetiCA("%.2f", sc));
                EXPECT_EQ(r[11], sc >= 1 ? "V" : "NV");
                EXPECT_NEAR(std::stod(r[8]), blocco == E::Fess_F ? 0.4 : 0.3, 1e-9);
                primaF = primaVoce = false;
            }
        }
        if (manca)
            senza += (senza.empty() ? "" : ", ") + std::to_string(w + 1);
    }
    // The damage-state pass: the bending rows of every wall the design
    // checked at SLD, as its SLD block holds them.
    const auto flSld = RigheParetiCARel(t, "Verifica di Resistenza a Flessione composta SLD.");
    namespace Z = checks::PezzoPareteCA;
    std::size_t is = 0;
    int sldConDeformazioni = 0;
    for (const auto& w : pareti) {
        if (w->Mater != checkdata::MatCA || !w->NewVer || !w->Sismica || !w->New_Sld.Eseguita)
            continue;
        for (const auto& d : w->New_Sld.DatiVer.DOP) {
            const uint8_t* v = d.data();
            // A lintel end (a wall with openings: its laid bars at the
            // damage state) has one row, its bars and resisting moment.
            namespace T = checks::PezzoTraveAperture;
            if (v[T::Tipo] == T::MarcaTrave && std::fabs(SingleParetiCA(v, Z::Z)) < 1e-20f) {
                const auto& x = flSld.at(is);
                is += 1;
                EXPECT_EQ(x[3], "-");
                EXPECT_EQ(x[8], std::to_string(v[T::NumLong]));
                EXPECT_EQ(x[14], FmtParetiCA("%1.0f", SingleParetiCA(v, T::MRd) / 100.0f));
                const uint8_t* cod = v + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
                EXPECT_EQ(x[16], cod[Z::CodFlessione] == 0 && cod[Z::CodDati] == 0 ? "V" : "NV");
                continue;
            }
            const auto& x = flSld.at(is);
            is += 2; // the row in the plane, then the row across it
            EXPECT_EQ(x[3], "X");
            EXPECT_EQ(x[9], FmtParetiCA("%1.0f", SingleParetiCA(v, Z::NEd)));
            // The damage state's own planes and strains.
            const auto eps = checks::DeformazioniMaschioDaRecord(v);
            EXPECT_EQ(x[12], x[14] == "-" ? "-" : FmtParetiCA("%f", eps.EpsAcciaio));
            sldConDeformazioni += x[12] != "-" && eps.EpsAcciaio + eps.EpsCls > 0;
            EXPECT_EQ(x[14], FmtParetiCA("%1.0f", SingleParetiCA(v, Z::MRd) / 100.0f));
            EXPECT_EQ(x[16], v[checkdata::TDatiOut_Elem::ByteRisProgEtVer + Z::CodFlessione] == 0 ? "V" : "NV");
        }
    }
    EXPECT_GT(is, 0u);
    EXPECT_EQ(is, flSld.size());
    EXPECT_GT(sldConDeformazioni, 0);
    EXPECT_GT(it, 0u);
    EXPECT_EQ(it, tens.size());
    EXPECT_EQ(jf, fess.size());
    // The walls with openings now keep their piers' service results: a
    // wall is named only when some section lacks them.
    if (senza.empty()) {
        EXPECT_EQ(t.find("Pareti senza verifiche di esercizio"), std::string::npos);
    } else {
        EXPECT_NE(t.find("Pareti senza verifiche di esercizio: " + senza + "."), std::string::npos) << senza;
    }
}

// Tables 6 and 7 (detailing for ductility, curvature ductility) print, for
// every wall whose critical base section was checked for ductility, the
// figures and the outcome its record holds, and for a wall with openings
// one row per pier whose base section was ("3 M2"); a failed check read
// back from a record prints NV. Table 5 (deformation capacity) has no row
// where no wall carries that check.
TEST(ParetiCARelazione, TabelleDuttilitaDaiRecord)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    namespace E = checks::ElemPareteCA;
    namespace M = checks::PezzoMaschioAperture;
    auto pareti = LeggiPareteCARel(e->Base);
    // The rows a table should print, in the walls' order: each pier's base
    // section of a wall with openings, else the wall's first section, that
    // carries the check.
    struct TRigaAttesa {
        std::size_t w, k;
        std::string id;
    };
    auto attese = [&](std::size_t eff) {
        std::vector<TRigaAttesa> v;
        for (std::size_t w = 0; w < pareti.size(); ++w) {
            const auto& p = *pareti[w];
            if (p.Mater != checkdata::MatCA || !p.NewVer || !p.Sismica || p.New_Slu.DatiVer.DOP.empty())
                continue;
            const auto& dop = p.New_Slu.DatiVer.DOP;
            const bool maschi =
                dop.size() > 2 && dop[0].data()[M::Base + M::Marca] == M::MarcaMaschio;
            if (!maschi) {
                if (dop[0].data()[E::Effettuate + eff] != 0)
                    v.push_back({w, 0, std::to_string(w + 1)});
                continue;
            }
            // A wall of panels one above another counts its piers panel by
            // panel, each led by its panel ("3 P2 M1").
            namespace T = checks::PezzoTraveAperture;
            auto pannello = [&](const uint8_t* x) {
                return x[M::Base + M::Marca] == M::MarcaMaschio ? int(x[M::Base + M::Pannello])
                       : x[T::Tipo] == T::MarcaTrave            ? int(x[T::Pannello])
                                                                : 0;
            };
            bool pannelli = false;
            for (const auto& el : dop)
                pannelli = pannelli || pannello(el.data()) > 0;
            int sezione = 0, corrente = 0;
            for (std::size_t k = 0; k < dop.size(); ++k) {
                const uint8_t* x = dop[k].data();
                if (x[M::Base + M::Marca] != M::MarcaMaschio)
                    continue;
                if (pannello(x) != corrente) {
                    corrente = pannello(x);
                    sezione = 0;
                }
                const std::string testa = pannelli ? " P" + std::to_string(corrente + 1) : "";
                if (sezione % 2 == 0 && x[E::Effettuate + eff] != 0)
                    v.push_back({w, k, std::to_string(w + 1) + testa + " M" + std::to_string(sezione / 2 + 1)});
                ++sezione;
            }
        }
        return v;
    };
    const auto con = attese(E::EffDuttConf);
    const auto conDett = attese(E::EffDuttDett);
    // The ground storey's plain walls and the base piers of its walls with
    // openings: the base in the critical zone, both checks.
    ASSERT_FALSE(con.empty());
    ASSERT_FALSE(conDett.empty());
    const bool piers = std::any_of(conDett.begin(), conDett.end(),
                                   [](const TRigaAttesa& r) { return r.id.find(" M") != std::string::npos; });
    EXPECT_TRUE(piers);
    // One curvature check read back as failed.
    uint8_t* codFallito =
        pareti[con.front().w]->New_Slu.DatiVer.DOP[con.front().k].data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    const uint8_t codPrima = codFallito[E::CodDuttConf];
    auto riscrivi = [&](std::size_t w) {
        checkdata::ImpostaNomeFileTmp(e->Base);
        checkdata::TParete::FileApri(false);
        pareti[w]->FileWrite(static_cast<int64_t>(w));
        checkdata::TParete::FileChiudi();
    };
    codFallito[E::CodDuttConf] = checks::CodPareteCADuttilitaCurvatura;
    riscrivi(con.front().w);
    const std::string t = TestoParetiCARel(*e, "pareti_ca_dutt.rtf", nullptr);
    EXPECT_EQ(t.find("Verifica Capacità Deformazione."), std::string::npos);
    const auto dett = RigheParetiCARel(t, "Dettagli costruttivi per la duttilità.");
    const auto curv = RigheParetiCARel(t, "\nDuttilità.");
    ASSERT_EQ(dett.size(), conDett.size());
    ASSERT_EQ(curv.size(), con.size());
    namespace C = checks::BloccoDuttConfParete;
    namespace D = checks::BloccoDuttDettParete;
    for (std::size_t k = 0; k < con.size(); ++k) {
        const auto& p = *pareti[con[k].w];
        SCOPED_TRACE(testing::Message() << "parete " << con[k].id);
        const uint8_t* v = p.New_Slu.DatiVer.DOP[con[k].k].data();
        const uint8_t* cod = v + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        const std::string fili = std::to_string(p.Ni) + ", " + std::to_string(p.Nf);
        const auto& r = curv[k];
        ASSERT_EQ(r.size(), 10u);
        EXPECT_EQ(r[0], con[k].id);
        EXPECT_EQ(r[1], e->Modello.DatiGenModello.getNomePiano(p.Piano));
        EXPECT_EQ(r[2], fili);
        const uint8_t* b = v + E::DuttConf;
        EXPECT_EQ(r[3], FmtParetiCA("%1.0f", SingleParetiCA(b, C::Nsd)));
        EXPECT_EQ(r[4], FmtParetiCA("%1.2e", SingleParetiCA(b, C::PhiY)));
        EXPECT_EQ(r[5], FmtParetiCA("%1.2e", SingleParetiCA(b, C::PhiU)));
        EXPECT_EQ(r[6], FmtParetiCA("%1.2f", SingleParetiCA(b, C::MuPhi)));
        EXPECT_EQ(r[7], FmtParetiCA("%1.2f", SingleParetiCA(b, C::MuEd)));
        EXPECT_EQ(r[8], FmtParetiCA("%1.2f", SingleParetiCA(b, C::Coeff)));
        EXPECT_EQ(r[9], cod[E::CodDuttConf] == 0 ? "V" : "NV");
        if (k == 0) {
            EXPECT_EQ(r[9], "NV");
        }
        // The capacity is the ratio of the printed curvatures' figures.
        EXPECT_GT(SingleParetiCA(b, C::MuPhi), 1.0f);
    }
    for (std::size_t k = 0; k < conDett.size(); ++k) {
        const auto& p = *pareti[conDett[k].w];
        SCOPED_TRACE(testing::Message() << "parete " << conDett[k].id);
        const uint8_t* v = p.New_Slu.DatiVer.DOP[conDett[k].k].data();
        const uint8_t* cod = v + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        const auto& d = dett[k];
        ASSERT_EQ(d.size(), 12u);
        EXPECT_EQ(d[0], conDett[k].id);
        EXPECT_EQ(d[2], std::to_string(p.Ni) + ", " + std::to_string(p.Nf));
        const uint8_t* g = v + E::DuttDett;
        EXPECT_EQ(d[3], FmtParetiCA("%9.2f", SingleParetiCA(g, D::Alfa)));
        EXPECT_EQ(d[4], FmtParetiCA("%9.2f", SingleParetiCA(g, D::OmegaWd)));
        EXPECT_EQ(d[5], FmtParetiCA("%9.2f", SingleParetiCA(g, D::OmegaV)));
        EXPECT_EQ(d[6], FmtParetiCA("%9.2f", SingleParetiCA(g, D::MuEd)));
        EXPECT_EQ(d[7], FmtParetiCA("%9.3f", SingleParetiCA(g, D::NuD)));
        EXPECT_EQ(d[8], FmtParetiCA("%9.4f", SingleParetiCA(g, D::EpsSyd)));
        EXPECT_EQ(d[9], FmtParetiCA("%9.1f", p.Spess));
        EXPECT_EQ(d[10], FmtParetiCA("%9.1f", SingleParetiCA(g, D::B0)));
        EXPECT_EQ(d[11], cod[E::CodDuttDett] == 0 ? "V" : "NV");
        // Both tables read the same demand where both were made.
        if (v[E::Effettuate + E::EffDuttConf] != 0) {
            EXPECT_FLOAT_EQ(SingleParetiCA(g, D::MuEd), SingleParetiCA(v + E::DuttConf, C::MuEd));
        }
    }
    // The record as the check run left it, for the other tests.
    codFallito[E::CodDuttConf] = codPrima;
    riscrivi(con.front().w);
}

namespace {

// Forces of a two-storey wall 400 long with a door 100 x 210 at 100 in each
// storey: every piece the same moderate forces (rows: least and largest
// moment and shear, compression).
class TSollDuePianiRel : public checks::ISollecitazioniMaschi {
public:
    static std::vector<std::vector<double>> Righe(double M, double V, double N)
    {
        return {std::vector<double>(7, 0.0), {0, -V, 0, -N, 0, -M, 0}, {0, V, 0, -N, 0, M, 0}};
    }
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, checks::TMatriceSollMaschio& m) override
    {
        m = {Righe(2e6, 8000, 60000), Righe(1e6, 8000, 50000)};
    }
    checks::TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniPezzi(int, const std::vector<checks::TPezzoMaschio>& pezzi, corlin::TTipoVerifica, bool,
                             checks::TMatriceSollMaschio& m) override
    {
        m.clear();
        for (const auto& p : pezzi)
            for (int k = 0; k < 2; ++k)
                m.push_back(p.Trave ? Righe(2e5, 2000, 0) : Righe(6e5, 3000, 25000));
    }
};

// The wall record a two-storey wall with a door in each storey gets from
// its check, panel by panel.
std::unique_ptr<checkdata::TParete> PareteDuePannelliRel()
{
    nubrel::TInputMovra m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(400, 0);
    for (int p = 1; p <= 2; ++p)
        m.ImpostaPiano(p, "Piano " + std::to_string(p), 300.0f);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.Cls(1) = vantor2::MaterClsDaClasse(30, 37);
    });
    int num[3] = {};
    for (int p = 1; p <= 2; ++p) {
        num[p] = m.InserisciMuro(1, 2, p, 30, 0, 1);
        m.Muri.setIndiceSef(num[p], p, p);
        auto& w = m.Muri.MutElem(p, num[p]);
        w.Altezza = 300;
        w.NumFori = 1;
        w.Fori[1] = {100, 0, 100, 210};
    }
    TSollDuePianiRel soll;
    checks::TContestoPareti c;
    c.Modello = &m;
    c.Sollecitazioni = &soll;
    checks::TDatiPareteCA d;
    d.L = 400;
    d.t = 30;
    d.fck = 249;
    d.fcd = 141.1;
    d.fyd = 3913;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'N';
    d.q = 1;
    d.RapportoSe = 1;
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->Piano = 1;
    p->Luce = 400;
    p->Spess = 30;
    p->H = 300;
    p->NewVer = true;
    p->Elem.SettaLen(2);
    for (int k = 1; k <= 2; ++k)
        p->Elem.Id[static_cast<std::size_t>(k)] = {m.Muri.getIdGlobale(k, num[k]), k, num[k]};
    checks::TRisultatoPareteAperture ris;
    checks::VerificaPareteCAAperture(c, *p, m.Muri.getMuro(num[1], 1), d, 1, corlin::TV_SLV, nullptr, &ris);
    EXPECT_EQ(ris.Pannelli.size(), 2u);
    return p;
}

// The rows of wall `parete` in a table's rows: from its numbered row to the
// next wall's.
std::vector<std::vector<std::string>> RighePareteRel(const std::vector<std::vector<std::string>>& righe,
                                                     const std::string& parete)
{
    std::vector<std::vector<std::string>> v;
    bool dentro = false;
    for (const auto& r : righe) {
        if (r.empty())
            continue;
        if (!r[0].empty())
            dentro = r[0] == parete;
        if (dentro)
            v.push_back(r);
    }
    return v;
}

} // namespace

// A wall of two panels one above another, each with a door: its piers and
// lintels are counted panel by panel and each row names its panel ("P2
// M1 Base"), in the
// order of the check's records; the piers' areas are their own lengths
// (100 and 200 cm, the door from 100 to 200 of a 400 wall) by the
// thickness 30; the legend says what the panel is. The other walls keep
// their names.
TEST(ParetiCARelazione, PareteDiDuePannelliPerPannello)
{
    auto& e = ParetiCARel();
    ASSERT_TRUE(e && e->Riuscito);
    const auto due = PareteDuePannelliRel();
    const auto& dop = due->New_Slu.DatiVer.DOP;
    ASSERT_EQ(dop.size(), 12u);
    // The names the rows must carry, from the records' own panel bytes and
    // kinds.
    namespace X = checks::PezzoMaschioAperture;
    namespace T = checks::PezzoTraveAperture;
    std::vector<std::string> attese;
    std::vector<std::string> attesiMaschi;
    int pannello = -1, im = 0, it = 0;
    for (const auto& d : dop) {
        const bool trave = TraveParetiCA(d.data());
        const int pe = trave ? d.data()[T::Pannello] : d.data()[X::Base + X::Pannello];
        if (pe != pannello) {
            pannello = pe;
            im = it = 0;
        }
        const std::string testa = "P" + std::to_string(pe + 1) + " ";
        if (trave) {
            attese.push_back(testa + "T" + std::to_string(it / 2 + 1) + (it % 2 == 0 ? " Sx" : " Dx"));
            ++it;
        } else {
            attese.push_back(testa + "M" + std::to_string(im / 2 + 1) + (im % 2 == 0 ? " Base" : " Sommità"));
            attesiMaschi.push_back(attese.back());
            ++im;
        }
    }
    // Two panels, each two piers and one lintel.
    const std::vector<std::string> maschi = {"P1 M1 Base", "P1 M1 Sommità", "P1 M2 Base", "P1 M2 Sommità",
                                             "P2 M1 Base", "P2 M1 Sommità", "P2 M2 Base", "P2 M2 Sommità"};
    EXPECT_EQ(attesiMaschi, maschi);
    EXPECT_EQ(std::count(attese.begin(), attese.end(), "P2 T1 Dx"), 1);

    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(3);
    const auto salvata = std::make_unique<checkdata::TParete>(*p);
    p->New_Slu = due->New_Slu;
    p->Luci_M2 = due->Luci_M2;
    p->FileWrite(3);
    checkdata::TParete::FileChiudi();
    const std::string t = TestoParetiCARel(*e, "pareti_ca_due_pannelli.rtf", nullptr);
    checkdata::TParete::FileApri(false);
    salvata->FileWrite(3);
    checkdata::TParete::FileChiudi();

    EXPECT_NE(t.find("Pj\t: nelle pareti di più pannelli sovrapposti, pannello j (j = 1 il più basso) al quale "
                     "appartengono il maschio Mk o la trave Tk;"),
              std::string::npos);
    const auto pos = t.find("Tabella ");
    ASSERT_NE(pos, std::string::npos);
    const std::string n0 = t.substr(pos + 8, t.find('.', pos) - pos - 8);
    const auto ax = RighePareteRel(RigheParetiCARel(t, "Tabella " + n0 + ".I\n"), "4");
    const auto tg = RighePareteRel(RigheParetiCARel(t, "Tabella " + n0 + ".III\n"), "4");
    ASSERT_EQ(ax.size(), maschi.size());
    for (std::size_t k = 0; k < ax.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ax[k][2], maschi[k]);
        // M1 0-100, M2 200-400 in both panels: 100 x 30 and 200 x 30.
        EXPECT_EQ(ax[k][5], (k / 2) % 2 == 0 ? "3000" : "6000");
    }
    ASSERT_EQ(tg.size(), attese.size());
    for (std::size_t k = 0; k < tg.size(); ++k)
        EXPECT_EQ(tg[k][2], attese[k]) << k;
    // Another wall with openings keeps its plain names.
    const auto altra = RighePareteRel(RigheParetiCARel(t, "Tabella " + n0 + ".I\n"), "1");
    for (const auto& r : altra)
        EXPECT_TRUE(r[2].empty() || r[2][0] != 'P') << r[2];
}
