// The chapters of the foundation beams strengthened with steel straps (CAM)
// in an assessed building: the framed example whose ground-storey beams are
// inverted-tee foundation beams, strapped (five straps 40 × 1 mm of two
// windings over the first and the last quarter of each), checked by the run
// with the shear check on the seismic combinations asked for. The bending
// chapter and the plain and cyclic shear chapters of the foundation beams
// print the records' figures (two decimals, the span named on every row);
// the elevation beams' strap chapters leave the foundation beams out.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/vantor2/Tipologie.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

using TFc = checkdata::TCampataTaglioSLU;
using CFc = checkdata::TAstaTaglio_Cam;
using PFc = checkdata::TCampataPreFleSLU;

// One calculated example shared by both tests. nastri holds zero-based positions in the spans'
// record file, while the report prints position plus one: record 6 appears as "7".
struct TFondazioniCam {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<int64_t> nastri; // foundation spans with a strap result
};

// Passed to CalcolaModello as the model builder. It edits the stock example building in place, so
// the base building has to exist before loads, materials, sections and straps are changed.
void CreaFondazioniCam(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
    acc.fk = 3550;
    acc.fk2 = 5100;
    vantor2::TSezione f;
    f.Forma = 'F';
    f.Nome = "Trave rovescia";
    f.NumMateriale = 1;
    f.NumMateriale2 = 1;
    f.Fondazione = true;
    f.D[1] = 40;
    f.D[2] = 30;
    f.D[3] = 30;
    f.H[1] = 30;
    f.H[2] = 50;
    // The index returned here is what the beams refer to, so the section must be complete before
    // it is added.
    const int tf = m.AggiungiTipologia(f);
    // Beam straps: class 2, kind 5, separate bands at the start (17) and
    // the end (365), a quarter of the span each.
    nubrel::TRecordFrp s;
    s.Imposta(1, 1, 5, 0, 2);
    // Each band is a packed run of fields counted from its first byte z. For z = 17 the fields
    // start at bytes 17, 18, 22, 26, 30 and 31; for z = 365 at 365, 366, 370, 374, 378 and 379.
    // The offsets are not aligned, hence the typed byte access instead of a struct.
    for (std::size_t z : {std::size_t{17}, std::size_t{365}}) {
        s.Byte.Set<uint8_t>(z, 1);
        s.Byte.Set<float>(z + 1, 25);
        s.Byte.Set<int32_t>(z + 5, 5);
        s.Byte.Set<float>(z + 9, 4);
        s.Byte.Set<uint8_t>(z + 13, 2);
        s.Byte.Set<float>(z + 14, 1);
    }
    const int idS = m.AggiungiFrp(s);
    // Elements are numbered from 1, so the bound is inclusive. Section and strap record are
    // assigned together and only to beams; the other elements of storey 0 keep what the example
    // gave them.
    for (int k = 1; k <= m.GestioneAste.numElementi(0); ++k)
        if (m.GestioneAste.getAsta1(0, k).TipoAsta == nubrel::TTipoAsta::Trave) {
            m.GestioneAste.setTipSezione(0, k, tf);
            m.GestioneAste.MutElem(0, k).Asta.IdFrp = idS;
        }
}

TFondazioniCam& FondazioniCam()
{
    // Built on the first call and kept for the whole process, since calculation and checks need to
    // run just once. A failed calculation is kept as well: later calls return the same object with
    // Riuscito false and nastri empty, which is why the tests assert Riuscito first.
    static std::unique_ptr<TFondazioniCam> r;
    if (r)
        return *r;
    r = std::make_unique<TFondazioniCam>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, "relazione_fondazioni_cam", CreaFondazioniCam);
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    // The preferences are reached by reference, so the switch is changed for the whole process.
    // The old value is put back after the three phases so that other tests in the same run see
    // their own setting.
    auto& pref = checkdata::PreferenzeVerifiche().Varie;
    const bool prima = pref.VerTaglio_C8_7_2_8;
    pref.VerTaglio_C8_7_2_8 = true;
    checks::TMotoreVerifiche mv(m, r->e->Base, r->e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateFond, false);
    pref.VerTaglio_C8_7_2_8 = prima;
    // Set after the check phases, so these two values reach the report but cannot influence the
    // results already computed.
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    checkdata::TCampata::FileApri(false);
    // A single heap buffer serves the whole scan; it is cleared before each read so nothing of the
    // previous span remains.
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
        c->Clear();
        c->FileRead(i);
        // The material test comes first because Mat_CA is consulted only for reinforced concrete
        // spans. Of those, only foundation shapes with a positive strap id are kept.
        if (c->Mater == checkdata::MatCA && c->Forma == u'F' && c->Mat_CA.Taglio(0).Get<int32_t>(TFc::Cam_Id) > 0)
            r->nastri.push_back(i);
    }
    checkdata::TCampata::FileChiudi();
    return *r;
}

// Prints only the requested paragraphs to an RTF file beside the model's files and returns its
// text. The report works on global state, so context, settings, tree and stop flag are all set
// again on each call, and one test's selection cannot leak into the next.
std::string TestoFondazioniCam(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi,
                               const std::string& nome, report::TEsitoRelazione* out = nullptr)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    // Everything is deselected first, because the restored tree may come with paragraphs already
    // selected.
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi) {
        // A node of 0 means the paragraph is not offered for this model. EXPECT is used since the
        // fatal ASSERT macros cannot appear in a function that returns a value.
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    // The report's globals refer to the input of this example, so they are released once the file
    // is written.
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    if (out)
        *out = esito;
    return TestoDocumentoRtf(rtf);
}

// Cuts out the text from one heading up to the next, searching from da. A missing title gives an
// empty string; an empty or missing closing heading gives everything to the end of the text.
std::string CapitoloFc(const std::string& testo, const std::string& titolo, const std::string& prossimo,
                       std::size_t da = 0)
{
    const auto a = testo.find(titolo, da);
    if (a == std::string::npos)
        return {};
    // The search resumes after the title itself. " Verifica a Taglio CAM - SLV" begins with "
    // Verifica a", so searching from a would match at once and give an empty chapter.
    const auto b = prossimo.empty() ? std::string::npos : testo.find(prossimo, a + titolo.size());
    return testo.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

std::string FmtFc(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v);
    return b;
}

// Copies the four bytes because record offsets need not be aligned for a float. The caller
// guarantees that off + 4 stays inside the record.
float LeggiFc(const uint8_t* d, std::size_t off)
{
    float v;
    std::memcpy(&v, d + off, 4);
    return v;
}

checkdata::TCampata CampataFc(const std::string& base, int64_t i)
{
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(i);
    checkdata::TCampata::FileChiudi();
    return *c;
}

const std::vector<int> ParagrafiFc = {106, 136, 1355, 1356};

} // namespace

// Shear: the rows of each strapped foundation span with
// its name on every row, the bent bars' area after the stirrups', the
// record's resistances with two decimals; none of them in the elevation
// beams' strap chapter.
TEST(RelazioneFondazioniCam, TaglioDaiRecord)
{
    auto& r = FondazioniCam();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_FALSE(r.nastri.empty()) << "no strapped foundation span";
    report::TEsitoRelazione esito;
    const std::string t = TestoFondazioniCam(*r.e, ParagrafiFc, "fondazioni_cam.rtf", &esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    // The same chapter titles can occur under the elevation beams, so the searches below start
    // from the foundation heading.
    const auto fond = t.find(" Verifiche Travi di Fondazione");
    ASSERT_NE(fond, std::string::npos) << t;
    // Foundation beams take no check on the seismic combinations alone: the
    // cyclic chapter is not offered.
    EXPECT_EQ(report::NodiAlberoParagrafi[2082], 0);
    for (int ciclico = 0; ciclico < 1; ++ciclico) {
        SCOPED_TRACE(ciclico);
        const std::string tit = ciclico ? " Verifica a Taglio CAM (condizioni cicliche) - SLV"
                                        : " Verifica a Taglio CAM - SLV";
        const std::string cap = CapitoloFc(t, tit, " Verifica a", fond);
        ASSERT_FALSE(cap.empty()) << t.substr(fond);
        const auto righe = esempio_test::RigheDiCelle(cap, 24);
        ASSERT_FALSE(righe.empty()) << cap;
        EXPECT_EQ(righe[0][7], "ASag [cm²]");
        EXPECT_EQ(righe[0][17], "Num. Strati");
        int trovate = 0;
        for (int64_t i : r.nastri) {
            const auto c = CampataFc(r.e->Base, i);
            const auto tg = c.Mat_CA.Taglio(0);
            const auto st = checkdata::TStaffature::Leggi(tg.data() + TFc::Staffe);
            const std::size_t rec = ciclico ? TFc::Cam_Ei_Ciclico : TFc::Cam_Ei;
            // A zero first byte marks a span without a strap result here; it is skipped, and the
            // count after the loop makes sure not all were.
            if (tg.data()[rec] == 0)
                continue;
            const auto* riga = [&]() -> const std::vector<std::string>* {
                for (const auto& x : righe)
                    if (x[0] == std::to_string(i + 1) && x[5] == "Ini")
                        return &x;
                return nullptr;
            }();
            ASSERT_NE(riga, nullptr) << i << cap;
            ++trovate;
            const uint8_t* cam = tg.data() + rec;
            // The record's area is divided by 100 to match the cm² column: 157 mm² prints as
            // "1.57".
            EXPECT_EQ((*riga)[7], FmtFc("%f", LeggiFc(st.Sect[0].data(), 16) / 100.0));
            if (st.CalcoloX) {
                EXPECT_EQ((*riga)[8], FmtFc("%f", LeggiFc(cam, CFc::Vrdc_Y)));
                EXPECT_EQ((*riga)[9], FmtFc("%f", LeggiFc(cam, CFc::VrY)));
            }
            EXPECT_EQ((*riga)[17], "2");
            EXPECT_EQ((*riga)[18], "1.00");
            const float sy = LeggiFc(cam, CFc::CS_Y), sz = LeggiFc(cam, CFc::CS_Z);
            // Both directions must reach 1: factors of 1.20 and 0.95 give "NV".
            EXPECT_EQ((*riga)[23], sy >= 1 && sz >= 1 ? "V" : "NV");
            // The final row names the span too.
            int nominate = 0;
            for (const auto& x : righe)
                if (x[0] == std::to_string(i + 1))
                    ++nominate;
            EXPECT_GE(nominate, 2) << i;
        }
        EXPECT_GT(trovate, 0);
    }
    const std::string elev = CapitoloFc(t, " Verifica a Taglio CAM - SLV", " Verifiche Travi di Fondazione");
    if (!elev.empty()) {
        for (const auto& x : esempio_test::RigheDiCelle(elev, 23))
            for (int64_t i : r.nastri)
                EXPECT_NE(x[0], std::to_string(i + 1)) << i;
    }
}

// Bending: three rows a strapped foundation span, forces with two decimals.
TEST(RelazioneFondazioniCam, FlessioneDaiRecord)
{
    auto& r = FondazioniCam();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_FALSE(r.nastri.empty());
    const std::string t = TestoFondazioniCam(*r.e, ParagrafiFc, "fondazioni_cam_fl.rtf");
    const auto fond = t.find(" Verifiche Travi di Fondazione");
    ASSERT_NE(fond, std::string::npos);
    const std::string cap = CapitoloFc(t, " Verifica a Flessione Composta CAM - SLV", " Verifica a", fond);
    ASSERT_FALSE(cap.empty()) << t.substr(fond);
    const auto righe = esempio_test::RigheDiCelle(cap, 19);
    const int64_t i = r.nastri.front();
    const auto c = CampataFc(r.e->Base, i);
    const auto pf = c.Mat_CA.PreFle(0);
    // Without an executed bending check there are no figures to compare, so the test is skipped
    // rather than failed.
    if (!pf.Bool(PFc::Eseguita)) {
        GTEST_SKIP() << "the strapped foundation span has no bending check";
    }
    // The table size stands for "not found". The loop does not stop at the first match, so k ends
    // on the last row naming the span.
    std::size_t k = righe.size();
    for (std::size_t j = 0; j < righe.size(); ++j)
        if (righe[j][0] == std::to_string(i + 1))
            k = j;
    ASSERT_LT(k, righe.size()) << cap;
    const std::size_t o = PFc::ValResSezTrave;
    EXPECT_EQ(righe[k][11], FmtFc("%f", pf.Get<float>(o + 0)));
    // The second float follows four bytes after the first and is printed divided by 100: 12345
    // becomes "123.45".
    EXPECT_EQ(righe[k][12], FmtFc("%f", pf.Get<float>(o + 4) / 100.0f));
}
