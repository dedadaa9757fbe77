// The chapter of the concrete walls of generic shape: the walls-on-raft
// example, its wall records turned into walls of generic shape and checked
// by the plate check from the solver's states (one wall overloaded so that
// its concrete fails, one left unchecked), then the report of the walls'
// paragraphs. Every printed row is compared with the record the test reads
// itself; the concrete limit with the code's fcd (riferimenti/
// relazione_pareti_generiche.py); the report converts with LibreOffice.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteGenerica.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/esempio_calcolato.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioPareti.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace test_relazione_pareti_generiche {

using G = checkdata::TPareteGen;

struct TEsempioGen : esempio_test::TEsempioCalcolato {
    corlin::TPreparaDatiInviluppo Inviluppi;
    std::vector<int64_t> verificate; // records checked
    int64_t sovraccarica = -1, saltata = -1;
};

class TStatiFissiGen : public checks::IStatiPiastreParete {
public:
    checks::TArrayCarichi_LasPia Stati;
    checks::TArrayCarichi_LasPia StatiPiastra(int, corlin::TTipoVerifica) override { return Stati; }
};

TEsempioGen& EsempioGen()
{
    static std::unique_ptr<TEsempioGen> e;
    if (e)
        return *e;
    e = std::make_unique<TEsempioGen>();
    esempio_test::CalcolaModello(*e, "relazione_pareti_generiche", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioPareti(m); });
    if (!e->Riuscito)
        return *e;
    auto& m = e->Modello;
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    e->Inviluppi.inizializza(def, &e->Calcolo);
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);

    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    checks::TSollecitazioniMaschiSolver soll(e->Calcolo, e->Inviluppi);
    checks::TStatiPiastrePareteSolver piastre(e->Calcolo, e->Inviluppi);
    TStatiFissiGen fissi;
    checks::TCarichi_LasPia s;
    s.fyy = -5000; // daN/cm over 20 cm: 250 daN/cm², beyond fcd
    fissi.Stati = {s};
    checks::TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.Piastre = &piastre;
    c.DatiSismici = checks::PreparaDatiSismiciPareti(m, e->Calcolo);

    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    const int64_t n = checkdata::TParete::FileSize();
    for (int64_t i = 0; i < n; ++i) {
        p->Clear();
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA)
            continue;
        p->NewVer = false;
        p->FormaGenerica = true;
        p->AzzeraRisultatiVerifiche();
        if (e->saltata < 0) {
            e->saltata = i; // generic, never checked
        } else {
            const bool sovra = e->sovraccarica < 0;
            c.Piastre = sovra ? static_cast<checks::IStatiPiastreParete*>(&fissi) : &piastre;
            // The shear check asked for every wall but the second one.
            pref->Slu.PareteCA.EseguiVerTag = e->verificate.size() != 1;
            checks::VerificaPareteCA(c, *p, corlin::TV_SLV);
            if (sovra)
                e->sovraccarica = i;
            e->verificate.push_back(i);
        }
        p->FileWrite(i);
    }
    checkdata::TParete::FileChiudi();
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *e;
}

const std::vector<std::string>* RigaParete(const std::vector<std::vector<std::string>>& r, int64_t i)
{
    for (const auto& c : r)
        if (c[0] == std::to_string(i + 1))
            return &c;
    return nullptr;
}

std::string FmtGen(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

TEST(RelazioneParetiGeneriche, CelleDalRecordDellaVerifica)
{
    auto& e = EsempioGen();
    ASSERT_TRUE(e.Riuscito);
    ASSERT_GE(e.verificate.size(), 2u);
    const fs::path rtf = esempio_test::RelazioneDeiParagrafi(e, {143, 144, 170}, "pareti_generiche.rtf");
    const std::string t = TestoDocumentoRtf(rtf);
    const auto a = t.find(" Verifica Pareti Generiche.");
    ASSERT_NE(a, std::string::npos) << t;
    const std::string cap = t.substr(a);
    EXPECT_NE(cap.find("Tabella "), std::string::npos);
    EXPECT_NE(cap.find("DATI PROGETTO E VERIFICHE ARMATURE"), std::string::npos);
    EXPECT_NE(cap.find("Armatura verticale"), std::string::npos);
    const auto tens = esempio_test::RigheDiCelle(cap, 10), arm = esempio_test::RigheDiCelle(cap, 19);
    // The unchecked wall gives no row and is named.
    EXPECT_EQ(RigaParete(tens, e.saltata), nullptr);
    EXPECT_EQ(RigaParete(arm, e.saltata), nullptr);
    EXPECT_NE(cap.find("Pareti di forma generica non verificate: " + std::to_string(e.saltata + 1)), std::string::npos)
        << cap;

    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    using namespace checkdata::ParGen;
    bool conMarca = false;
    int conTaglio = 0, senzaTaglio = 0;
    for (int64_t i : e.verificate) {
        SCOPED_TRACE(i);
        p->Clear();
        p->FileRead(i);
        const G& g = p->Ge_slu;
        const auto* r = RigaParete(tens, i);
        ASSERT_NE(r, nullptr) << cap;
        EXPECT_EQ((*r)[2], std::to_string(p->Ni) + ", " + std::to_string(p->Nf));
        EXPECT_EQ((*r)[3], FmtGen("%1.1f", p->Spess));
        EXPECT_EQ((*r)[4], FmtGen("%.2f", g.Get<float>(SigmaC)));
        EXPECT_EQ((*r)[5], FmtGen("%.2f", g.Get<float>(Fcd)));
        // C25/30: fcd = 0.85·250/1.5 (riferimenti/relazione_pareti_generiche.py).
        EXPECT_EQ((*r)[5], "141.67");
        EXPECT_EQ((*r)[6], g.Cod(G::byte_ControlloTensioneCls) ? "NV" : "V");
        // The shear check not asked: no figure, no outcome.
        const bool taglio = !(g.Get<float>(Tau) == 1000.0f && g.Get<float>(TauLim) == 1000.0f);
        (taglio ? conTaglio : senzaTaglio) += 1;
        EXPECT_EQ((*r)[7], taglio ? FmtGen("%.2f", g.Get<float>(Tau)) : "-");
        EXPECT_EQ((*r)[8], taglio ? FmtGen("%.2f", g.Get<float>(TauLim)) : "-");
        EXPECT_EQ((*r)[9], g.Cod(G::byte_ControlloTensioneTau_yx) ? "NV" : taglio ? "V" : "-");
        if (i == e.sovraccarica) {
            // 5000 daN/cm over 20 cm: 250 daN/cm² against 141.67.
            EXPECT_EQ((*r)[4], "250.00");
            EXPECT_EQ((*r)[6], "NV");
        }
        const auto* b = RigaParete(arm, i);
        ASSERT_NE(b, nullptr);
        for (const auto& [o, c0, mDisp, mMax, cDisp, cMax] :
             {std::tuple{Vert, 3, "*", "**", G::byte_NotPossibleDispArmVert_Comptbl_PrescrNorm,
                         G::byte_PercArmVert_Sup_PrescrNorm},
              std::tuple{Orizz, 11, "***", "****", G::byte_NotPossibleDispArmOrizz_Comptbl_PrescrNorm,
                         G::byte_PercArmOrizz_Sup_PrescrNorm}}) {
            const auto& c = *b;
            const std::size_t k = static_cast<std::size_t>(c0);
            EXPECT_EQ(c[k], FmtGen("%.2f", g.Get<float>(o + Ftd)));
            EXPECT_EQ(c[k + 1], FmtGen("%.2f", g.Get<float>(o + RoFtd)) + "%");
            EXPECT_EQ(c[k + 2], FmtGen("%.2f", g.Get<float>(o + RoMin)) + "%");
            const bool imp = g.Cod(cDisp) != 0;
            conMarca = conMarca || imp;
            EXPECT_EQ(c[k + 3], imp ? std::string(mDisp) : std::to_string(g.Get<uint8_t>(o + Fi)));
            EXPECT_EQ(c[k + 4], imp ? std::string(mDisp) : FmtGen("%1.1f", g.Get<float>(o + Passo)));
            EXPECT_EQ(c[k + 5], FmtGen("%.2f", g.Get<float>(o + RoEff)) + "%");
            EXPECT_EQ(c[k + 6], FmtGen("%.2f", g.Get<float>(o + SigmaS)));
            EXPECT_EQ(c[k + 7], g.Cod(cMax) ? std::string(mMax) : FmtGen("%.2f", g.Get<float>(o + RoMax)) + "%");
        }
    }
    checkdata::TParete::FileChiudi();
    EXPECT_GT(conTaglio, 0);
    EXPECT_GE(senzaTaglio, 1); // the wall without the shear check (and the overloaded one: no shear)
    // The note of an impossible layout is written only when a row has one.
    EXPECT_EQ(cap.find("* Attenzione: non è possibile") != std::string::npos, conMarca);

    bool convertita = false;
    if (!esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    EXPECT_TRUE(convertita);
}

} // namespace test_relazione_pareti_generiche
