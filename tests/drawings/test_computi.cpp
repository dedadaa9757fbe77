// The bills of quantities: the writer's rows and totals, the steel bills of
// a small hand schedule against riferimenti/computi.py (every cell of every
// table), and the steel bill of the checked example against its schedule
// and plinth records. Every document is read back by our RTF reader, and
// once by unrtf.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "../checks/esempio_calcolato.h"
#include "EsempioDisegni.h"
#include "checks/esempi_risultati.h"
#include "checkdata/drawing/UDatiBalcone.h"
#include "checkdata/drawing/UDisegnoBalconi.h"
#include "checks/bars/UDistinteFerri.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/UCampiDisegnoPlinto.h"
#include "checks/foundations/Micropali.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "drawings/UFaseSolai.h"
#include "drawings/UGraficizzazioneEntita.h"
#include "drawings/distinte/UGraficizzazione_Tab_Pil.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "platform/vantor/Dxfreaderd.h"
#include "drawings/fondazioni/UDisegnoPlinti.h"
#include "drawings/solai/UDxfStc.h"
#include "drawings/solai/UStrisciaSolaio.h"
#include "drawings/quantities/UContabilita.h"
#include "drawings/quantities/UContabilita_Interno.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "prefs/UCampiPiano.h"
#include "support/ControlloDxf.h"

namespace fs = std::filesystem;
using drawings::quantities::TContabilita;

namespace {

const fs::path kScript = fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/computi.py";

std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

struct TTabellaLetta {
    std::string titolo; // the paragraph before it
    std::vector<std::vector<std::string>> righe;
    std::vector<bool> grassetto; // every written cell of the row is bold
};
struct TDocumentoLetto {
    std::vector<std::string> paragrafi;
    std::vector<TTabellaLetta> tabelle;
};

TDocumentoLetto LeggiContabilita(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const auto doc = vantor::LeggiDocumentoRtf(ss.str());
    TDocumentoLetto d;
    std::string ultimo;
    for (const auto& b : doc.blocchi) {
        if (const auto* p = std::get_if<vantor::RtfParagrafo>(&b)) {
            std::string t;
            for (const auto& e : p->elementi)
                if (const auto* r = std::get_if<vantor::RtfRun>(&e)) t += r->testo;
            if (!t.empty()) d.paragrafi.push_back(t), ultimo = t;
        } else if (const auto* tab = std::get_if<vantor::RtfTabella>(&b)) {
            TTabellaLetta t;
            t.titolo = ultimo;
            for (const auto& r : tab->righe) {
                std::vector<std::string> celle;
                bool g = true;
                for (const auto& c : r.celle) {
                    std::string s;
                    for (const auto& run : c.runs) {
                        s += run.testo;
                        if (!Trim(run.testo).empty() && !run.formato.grassetto) g = false;
                    }
                    celle.push_back(Trim(s));
                }
                t.righe.push_back(celle);
                t.grassetto.push_back(g);
            }
            d.tabelle.push_back(t);
        }
    }
    return d;
}

struct TTabellaAttesa {
    std::string titolo;
    std::vector<std::vector<std::string>> righe;
    std::vector<bool> grassetto;
};

// The script's tables: JSON of strings and Booleans, read by hand.
std::vector<TTabellaAttesa> Attese(const std::string& caso)
{
    const fs::path json = fs::path(MOVRA_TEST_TMP) / ("computi_" + caso.substr(0, caso.find(' ')) + ".json");
    std::string log;
    EXPECT_TRUE(controllo_dxf::EseguiRiferimento(kScript, caso, json, log)) << log;
    std::ifstream in(json);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string t = ss.str();
    std::vector<TTabellaAttesa> r;
    std::size_t i = 0;
    auto stringa = [&]() {
        std::string s;
        ++i; // opening quote
        while (t[i] != '"') {
            if (t[i] == '\\') ++i;
            s += t[i++];
        }
        ++i;
        return s;
    };
    auto salta = [&] { while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i; };
    // [ { "titolo": s, "righe": [[s...]...], "grassetto": [b...] } ... ]
    while ((i = t.find("\"titolo\"", i)) != std::string::npos) {
        TTabellaAttesa a;
        i = t.find(':', i) + 1;
        salta();
        a.titolo = stringa();
        i = t.find("\"righe\"", i);
        i = t.find('[', i) + 1;
        for (salta(); t[i] == '['; salta()) {
            ++i;
            std::vector<std::string> riga;
            for (salta(); t[i] == '"'; salta()) {
                riga.push_back(stringa());
                salta();
                if (t[i] == ',') ++i;
            }
            ++i; // ]
            a.righe.push_back(riga);
            salta();
            if (t[i] == ',') ++i;
        }
        i = t.find("\"grassetto\"", i);
        const auto fine = t.find(']', i);
        for (auto k = t.find_first_of("tf", i + 11); k < fine; k = t.find_first_of("tf", k + 4))
            a.grassetto.push_back(t[k] == 't');
        r.push_back(a);
    }
    return r;
}

void Confronta(const std::vector<TTabellaLetta>& letto, const std::vector<TTabellaAttesa>& attese)
{
    ASSERT_EQ(letto.size(), attese.size());
    for (std::size_t k = 0; k < attese.size(); ++k) {
        SCOPED_TRACE(attese[k].titolo);
        EXPECT_EQ(letto[k].titolo, attese[k].titolo);
        ASSERT_EQ(letto[k].righe.size(), attese[k].righe.size());
        for (std::size_t r = 0; r < attese[k].righe.size(); ++r) {
            EXPECT_EQ(letto[k].righe[r], attese[k].righe[r]) << "riga " << r;
            EXPECT_EQ(letto[k].grassetto[r], attese[k].grassetto[r]) << "riga " << r;
        }
    }
}

// A working folder of its own, the model of the hand schedule (three
// storeys, two reinforcing steels) and the opened documents recorded.
struct TCartellaComputi {
    fs::path dir;
    nubrel::TInputMovra modello;
    std::vector<fs::path> aperti;
    vantor::TApriConProgramma vecchio;

    explicit TCartellaComputi(const std::string& nome)
    {
        dir = fs::path(MOVRA_TEST_TMP) / ("computi_" + nome);
        fs::remove_all(dir);
        fs::create_directories(dir);
        checkdata::ImpostaNomeFileTmp(dir / "Archivio.mvq");
        auto& g = modello.DatiGenModello.StrutturaDatiGenerali;
        g.NumPiani = 2;
        g.Piani[0].Nome = "Fondazione";
        g.Piani[1].Nome = "Piano 1";
        g.Piani[2].Nome = "Piano 2";
        modello.EditorMateriali.AcciaioArm(1).Nome = "B450C";
        modello.EditorMateriali.AcciaioArm(2).Nome = "B450A";
        vecchio = vantor::InstallaApriConProgramma([this](const fs::path& f, bool) {
            aperti.push_back(f);
            return true;
        });
    }
    ~TCartellaComputi() { vantor::InstallaApriConProgramma(vecchio); }
    fs::path Documento() const { return dir / "Archivio.mvq.Contabilita Ferri.rtf"; }
};

// The schedule of computi.py.
void ScriviDistintaAMano()
{
    using namespace checkdata;
    struct V {
        uint8_t tipo;
        uint8_t fi;
        int mat;
        float luce;
        std::vector<int32_t> n;
        std::vector<std::vector<int32_t>> nt;
    };
    const std::vector<V> voci = {
        {TDF_LongCampata, 16, 1, 450.0f, {0, 4, 2}, {{0, 0}, {3, 1}, {0, 2}}},
        {TDF_StafCampata, 8, 1, 180.0f, {0, 30, 20}, {{0, 0}, {20, 10}, {20, 0}}},
        {TDF_LongCampata, 16, 2, 600.0f, {0, 0, 3}, {{0, 0}, {0, 0}, {0, 3}}},
        {TDF_LongColonna, 20, 1, 320.0f, {0, 8, 8}, {{0, 0}, {0, 0}, {0, 0}}},
        {TDF_StafColonna, 8, 1, 140.0f, {0, 25, 25}, {{0, 0}, {0, 0}, {0, 0}}},
        {TDF_VertParete, 10, 1, 10000.0f, {0, 1, 0}, {{0, 0}, {0, 0}, {0, 0}}},
        {TDF_StafParete, 0, 1, 100.0f, {0, 2, 0}, {{0, 0}, {0, 0}, {0, 0}}},
        {TDF_OrizPlatea, 12, 1, 1234.6f, {10, 0, 0}, {{0, 0}, {0, 0}, {0, 0}}},
        {TDF_TraviAccoppiamento, 14, 1, 180.0f, {0, 0, 3}, {{0, 0}, {0, 0}, {0, 0}}},
    };
    std::vector<TDistintaFerri> lista;
    for (const auto& v : voci) {
        TDistintaFerri d;
        d.TipoFerro = v.tipo;
        d.NumPerPiano = v.n;
        d.NumMat = v.mat;
        d.NumTelaio = v.nt;
        d.Luce = v.luce;
        d.Ferro.fi = v.fi;
        // Stirrups are shaped bars (the schedule keeps them so).
        const bool staffa = v.tipo == TDF_StafCampata || v.tipo == TDF_StafColonna || v.tipo == TDF_StafParete;
        d.Ferro.TipoFerro = staffa ? TF_Sagomato : TF_DirittoSup;
        d.Ferro.Nv = 2;
        d.Ferro.Vertici[2].x = v.luce;
        lista.push_back(d);
    }
    SalvaDistintaFerri(lista);
}

// The plinths of computi.py: two plinth types and six records of ".Plinti".
// `camiciaTenuta`: the micropile's record keeps its casing length, as the
// check writes it now (0: written before, none kept).
void ScriviPlintiAMano(nubrel::TInputMovra& m, float camiciaTenuta = 0)
{
    // The piles' bars are billed as their sheets cut them: the preferences'
    // default commercial length (computi.py LUNG_COMMERCIALE), for the
    // test that asked for the plinths.
    RipristinaPreferenzeAFineProva();
    checkdata::PreferenzeVerifiche().LungCommFer = 1140;
    vantor2::TTipologiaPlinti t1;
    t1.NumMatCls = 1;
    t1.NumMatAcc = 1;
    t1.Tipo = 1;
    t1.DiametroPalo = 60;
    t1.LunghezzaPalo = 1000;
    t1.H = 80;
    t1.CategoriaPalo = vantor2::TTipologiaPlinti::PaloTrivellato;
    vantor2::TTipologiaPlinti t2 = t1;
    t2.NumMatCls = 2;
    t2.NumMatAccCarp = 1;
    t2.DiametroPalo = 20;
    t2.LunghezzaPalo = 1200;
    t2.H = 60;
    t2.CategoriaPalo = vantor2::TTipologiaPlinti::Micropalo;
    m.EditorTipologiePlinti.Clear();
    m.EditorTipologiePlinti.Aggiungi(t1);
    m.EditorTipologiePlinti.Aggiungi(t2);
    m.EditorMateriali.Cls(1).Nome = "C25/30";
    m.EditorMateriali.Cls(2).Nome = "C30/37";
    m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).Nome = "S275";
    namespace P = checkdata::plinto;
    namespace Pa = checks::ris_plinto::palo;
    namespace Mi = checks::ris_plinto::palo::microp;
    struct R {
        int32_t filo, tipo, schema;
        uint8_t esito;
        int32_t nb;
        uint8_t fi, fs;
        float lzc, pzc, pn, spes, area;
    };
    const R righe[] = {
        {5, 1, 4, 1, 10, 16, 8, 310, 10, 20, 0, 0}, {7, 2, 13, 1, 0, 0, 0, 0, 0, 0, 8.8f, 25.2f},
        {8, 1, 4, 3, 10, 16, 8, 310, 10, 20, 0, 0}, {6, 1, 11, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {9, 1, 1, 1, 6, 20, 0, 300, 10, 20, 0, 0},  {10, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    std::ofstream out(checkdata::NomeFileLavoro(".Plinti"), std::ios::binary);
    const std::size_t R0 = P::Blocchi[0] + checks::ris_plinto::Inizio;
    for (const auto& r : righe) {
        std::vector<uint8_t> b(P::Dimensione, 0);
        auto metti = [&](std::size_t off, auto v) { std::memcpy(b.data() + off, &v, sizeof v); };
        metti(2, r.filo);
        metti(11, r.tipo);
        metti(P::TipoPlinto, r.schema);
        b[P::Esito] = r.esito;
        metti(R0 + Pa::NumeroFerriLong, r.nb);
        b[R0 + Pa::FiArmLong] = r.fi;
        b[R0 + Pa::FiStaffe] = r.fs;
        metti(R0 + Pa::LunghZonaCritica, r.lzc);
        metti(R0 + Pa::PassoAsCerchZonaCritica, r.pzc);
        metti(R0 + Pa::PassoAsCerch, r.pn);
        metti(R0 + Mi::RisultSLU + Mi::R_Spes_Cam, r.spes);
        metti(R0 + Mi::RisultSLU + Mi::R_Area, r.area);
        if (camiciaTenuta > 0 && r.schema == 13) {
            b[R0 + Pa::camicia::Tenuto] = 1;
            metti(R0 + Pa::camicia::LunghCamicia, camiciaTenuta);
        }
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
}

} // namespace

// The pile bill of the hand plinths, by concrete and by pile diameter: the
// bars and stirrups of the concrete piles as their sheets lay them, the casing of the single micropile, the piles; a failed plinth, a
// trapezoidal footing and the micropiles under a cap give no bars.
TEST(Computi, Pali)
{
    for (const bool perMateriale : {true, false}) {
        SCOPED_TRACE(perMateriale ? "per materiale" : "per diametro");
        TCartellaComputi c(perMateriale ? "pali_m" : "pali_d");
        ScriviPlintiAMano(c.modello);
        TContabilita w;
        w.ContabilizzaPali(c.modello, perMateriale);
        const fs::path f = c.dir / "Archivio.mvq.Contabilita Pali.rtf";
        EXPECT_EQ(c.aperti, std::vector<fs::path>{f});
        Confronta(LeggiContabilita(f).tabelle, Attese(perMateriale ? "pali_materiale" : "pali_diametro"));
    }
}

// The bars of the concrete piles are billed as their sheets lay them
// (riferimenti/pali.py, case 5): commercial length 600, laps 2 x 64 of the
// Ø16. A 20 m pile with 8Ø16 uniform: the bar of 2064 cut into 600, 600,
// 600, 600, 176 (four laps), 8 x 2576 = 20608 cm; a 24 m pile with 8Ø16 above
// and 6Ø16 of its own over the lower 10 m: 8 x 1720 + 6 x 1384 = 22064 cm.
// Ø16: 426.72 m where the bill took the piles' length and 40 Ø alone
// (8 x 2064 + 8 x 2464 = 362.24 m, no lap, no lower stretch). The stirrups
// as the sheets draw them (pali.py, case 6), the lower stretch at its own
// pitch of 30 from the flat turn it starts from at the joint, the head
// zones' foot lines as the spirals' flat turns, each coil of a spiral (one
// per cage: four joints on each pile) lapped 64 along the wire: 18 881.31 +
// 19 515.51 cm = 384.0 m of Ø8, 151.5 kg (379.2 m, 149.6 kg without the
// coils' overlaps; the bill took 250 hoops of 60 π + 10 on the pile's
// outline at the ordinary pitch down to the toe, 496.2 m).
TEST(Computi, PaliBarreComeIlFoglio)
{
    TCartellaComputi c("pali_sovrapposizioni");
    auto& pv = checkdata::PreferenzeVerifiche();
    const int lungPrima = pv.LungCommFer;
    const uint8_t uniformePrima = pv.Plinti.b[prefs::plinti::Palo_ArmUniforme];
    pv.LungCommFer = 600;
    pv.Plinti.b[prefs::plinti::Palo_ArmUniforme] = 0;
    vantor2::TTipologiaPlinti t;
    t.NumMatCls = 1;
    t.NumMatAcc = 1;
    t.Tipo = 1;
    t.DiametroPalo = 60;
    t.H = 80;
    t.CategoriaPalo = vantor2::TTipologiaPlinti::PaloTrivellato;
    c.modello.EditorTipologiePlinti.Clear();
    t.LunghezzaPalo = 2000;
    c.modello.EditorTipologiePlinti.Aggiungi(t);
    t.LunghezzaPalo = 2400;
    c.modello.EditorTipologiePlinti.Aggiungi(t);
    c.modello.EditorMateriali.Cls(1).Nome = "C25/30";
    {
        namespace P = checkdata::plinto;
        namespace Pa = checks::ris_plinto::palo;
        std::ofstream out(checkdata::NomeFileLavoro(".Plinti"), std::ios::binary);
        const std::size_t R0 = P::Blocchi[0] + checks::ris_plinto::Inizio;
        for (const int32_t tipo : {1, 2}) {
            std::vector<uint8_t> b(P::Dimensione, 0);
            auto metti = [&](std::size_t off, auto v) { std::memcpy(b.data() + off, &v, sizeof v); };
            metti(2, int32_t{10 + tipo});
            metti(11, tipo);
            metti(P::TipoPlinto, int32_t{1});
            b[P::Esito] = 1;
            metti(R0 + Pa::cop, 5.0f);
            metti(R0 + Pa::NumeroFerriLong, int32_t{8});
            b[R0 + Pa::FiArmLong] = 16;
            b[R0 + Pa::FiStaffe] = 8;
            metti(R0 + Pa::LunghZonaCritica, 300.0f);
            metti(R0 + Pa::PassoAsCerchZonaCritica, 10.0f);
            metti(R0 + Pa::PassoAsCerch, 20.0f);
            b[R0 + Pa::Arm_Long_Pali_Unif] = tipo == 1 ? 1 : 0;
            if (tipo == 2) {
                metti(R0 + Pa::NumeroFerriLongINF, int32_t{6});
                metti(R0 + Pa::LunghPaloINF, int32_t{1000});
                metti(R0 + Pa::PassoArmCerchINF, 30.0f);
            }
            out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        }
    }
    TContabilita w;
    w.ContabilizzaPali(c.modello, true);
    pv.LungCommFer = lungPrima;
    pv.Plinti.b[prefs::plinti::Palo_ArmUniforme] = uniformePrima;
    const auto d = LeggiContabilita(c.dir / "Archivio.mvq.Contabilita Pali.rtf");
    ASSERT_FALSE(d.tabelle.empty());
    std::map<std::string, std::pair<std::string, std::string>> righe;
    for (const auto& r : d.tabelle[0].righe)
        if (r.size() >= 5 && (r[2] == "16" || r[2] == "8")) righe[r[2]] = {r[3], r[4]};
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe["16"].first, "426.7");
    EXPECT_EQ(righe["16"].second, "673.5");
    EXPECT_EQ(righe["8"].first, "384.0");
    EXPECT_EQ(righe["8"].second, "151.5");
}

// The casing of a single micropile is billed with its anchorage into the
// cap as the check kept it (1200 + max(60 − 20, trunc(41·12/10)) = 1249 cm:
// 0.031 m³, 247.1 daN where its own length gave 0.030 and 237.4); a record
// written before keeps none, is billed on the micropile's length and a note
// names its plinth; a damaged length stops the bill with its plinth named.
TEST(Computi, CamiciaConAncoraggioNelPlinto)
{
    const float lc = static_cast<float>(checks::LunghezzaCamiciaMicropalo(1200, 60, 12));
    ASSERT_FLOAT_EQ(lc, 1249.0f);
    auto paragrafo = [](const TDocumentoLetto& d, const std::string& parte) {
        for (const auto& p : d.paragrafi)
            if (p.find(parte) != std::string::npos) return true;
        return false;
    };
    {
        TCartellaComputi c("pali_camicia");
        ScriviPlintiAMano(c.modello, lc);
        TContabilita w;
        w.ContabilizzaPali(c.modello, true);
        const auto d = LeggiContabilita(c.dir / "Archivio.mvq.Contabilita Pali.rtf");
        Confronta(d.tabelle, Attese("pali_camicia"));
        EXPECT_FALSE(paragrafo(d, "Camicie dei micropali"));
    }
    {
        TCartellaComputi c("pali_camicia_vecchio");
        ScriviPlintiAMano(c.modello);
        TContabilita w;
        w.ContabilizzaPali(c.modello, true);
        const auto d = LeggiContabilita(c.dir / "Archivio.mvq.Contabilita Pali.rtf");
        ASSERT_GE(d.tabelle.size(), 2u);
        ASSERT_GE(d.tabelle[1].righe.size(), 2u);
        EXPECT_EQ(d.tabelle[1].righe[1][3], "0.030");
        EXPECT_TRUE(paragrafo(d, "Camicie dei micropali dei plinti 2: lunghezza dell'ancoraggio nel plinto non "
                                 "disponibile"));
    }
    {
        TCartellaComputi c("pali_camicia_danneggiata");
        ScriviPlintiAMano(c.modello);
        // The micropile's record keeps a length that is not a number.
        const auto f = checkdata::NomeFileLavoro(".Plinti");
        std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
        const std::size_t R0 = checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio;
        namespace Pa = checks::ris_plinto::palo;
        const auto base = static_cast<std::streamoff>(checkdata::plinto::Dimensione);   // the second record
        const char uno = 1;
        const float nan = std::numeric_limits<float>::quiet_NaN();
        io.seekp(base + static_cast<std::streamoff>(R0 + Pa::camicia::Tenuto));
        io.write(&uno, 1);
        io.seekp(base + static_cast<std::streamoff>(R0 + Pa::camicia::LunghCamicia));
        io.write(reinterpret_cast<const char*>(&nan), sizeof nan);
        io.close();
        TContabilita w;
        try {
            w.ContabilizzaPali(c.modello, true);
            ADD_FAILURE() << "a damaged casing length was billed";
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find("Plinto n. 2 (filo 7): lunghezza della camicia"), std::string::npos)
                << e.what();
        }
    }
}

// The timber bill of hand members: clear lengths with the half connections
// taken off at columns and across walls only, a failed check still billed,
// concrete members left out.
TEST(Computi, Legno)
{
    using namespace checkdata;
    TCartellaComputi c("legno");
    auto& m = c.modello;
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Generico(vantor2::TTipoMateriale::Legno, 1).Nome = "GL24h";
        e.Generico(vantor2::TTipoMateriale::Legno, 2).Nome = "C24";
    });
    auto sezione = [](float b, float h, int mat) {
        vantor2::TSezione s;
        s.Forma = 'R';
        s.TipoMateriale = 3;
        s.NumMateriale = static_cast<int16_t>(mat);
        s.D[1] = b;
        s.D[2] = h;
        return s;
    };
    ASSERT_EQ(m.AggiungiTipologia(sezione(20, 40, 1)), 1);
    ASSERT_EQ(m.AggiungiTipologia(sezione(30, 30, 2)), 2);
    ASSERT_NEAR(m.EditorTipologie.getParametri(1)[0], 800, 1e-6);
    struct Sp {
        uint8_t piano;
        int32_t ni, nf;
        uint8_t tipo;
        float luce, ci;
        uint8_t si;
        float cf;
        uint8_t sf, mat, esito;
    };
    const Sp campate[] = {
        {2, 1, 2, 1, 500, 30, NP_PilCa, 40, NP_PilCaSu, MatLegno, EV_OK},
        {2, 2, 3, 2, 420, 30, NP_ParOrt, 30, NP_PilM, MatLegno, EV_OK},
        {2, 4, 5, 1, 600, 30, NP_TraOrt, 30, NP_TraOrt, MatLegno, EV_KO},
        {2, 5, 6, 1, 500, 30, NP_PilCa, 30, NP_PilCa, MatCA, EV_OK},
        {1, 1, 4, 1, 450, 0, NP_None, 0, NP_None, MatLegno, EV_None},
    };
    TCampata::FileApri(true);
    int64_t i = 0;
    for (const auto& x : campate) {
        TCampata r;
        r.Piano = x.piano;
        r.Ni = x.ni;
        r.Nf = x.nf;
        r.Tipologia = x.tipo;
        r.Luce = x.luce;
        r.ConIn = x.ci;
        r.NatPilIn = x.si;
        r.ConFi = x.cf;
        r.NatPilFi = x.sf;
        r.Mater = x.mat;
        r.EsitoVerifica = x.esito;
        r.FileWrite(i++);
    }
    TCampata::FileChiudi();
    struct Co {
        int32_t piano, filo, tipo;
        float luce;
        uint8_t mat;
    };
    const Co colonne[] = {{2, 3, 2, 300, MatLegno}, {1, 3, 2, 320, MatLegno}, {1, 4, 2, 320, MatCA}};
    TColonna::FileApri(true);
    i = 0;
    for (const auto& x : colonne) {
        TColonna r;
        r.Piano = x.piano;
        r.Filo = x.filo;
        r.Tipologia = x.tipo;
        r.Luce = x.luce;
        r.Mater = x.mat;
        r.FileWrite(i++);
    }
    TColonna::FileChiudi();
    TContabilita w;
    w.ContabilizzaLegno(m);
    const fs::path f = c.dir / "Archivio.mvq.Contabilita Legno.rtf";
    EXPECT_EQ(c.aperti, std::vector<fs::path>{f});
    Confronta(LeggiContabilita(f).tabelle, Attese("legno"));
}

// Two groups in one table: each opens with its heading row, each TOTALE sums
// the printed values of its own rows (1.04 and 2.04 print 1.0 and 2.0: the
// total is 3.0, not 3.1); a zero leaves its cell empty; a third total that
// is 0 is not written; total rows before any data row write nothing.
TEST(Computi, ScrittoreRigheETotali)
{
    TCartellaComputi c("scrittore");
    TContabilita w;
    ASSERT_TRUE(w.ApriDoc(c.modello, "Prova Contabilità", 0, "", false, false, 24));
    w.NCol = 4;
    w.LargMM = {30, 26, 26, 26};
    w.Align = {0, 2, 2, 2};
    w.FMTDati[1] = "%8.1f";
    w.FMTDati[2] = "%8.2f";
    w.FMTDati[3] = "%8.3f";
    w.DatiT = {"Travi", "A", "B", "C"};
    w.PrimoRigo = true;
    w.StampaTotaleElem(1); // nothing yet
    w.Dati[0] = "x";
    w.StampaRiga(c.modello, 0, 0, 0, 1, 1, 1.04f, 2.004f, 0.0f);
    w.StampaRiga(c.modello, 0, 0, 0, 1, 1, 2.04f, 0.0f, 0.0004f);
    w.StampaTotaleElem(1);
    w.PrimoRigo = true;
    w.DatiT[0] = "Pilastri";
    w.StampaRiga(c.modello, 0, 0, 0, 1, 1, 0.36f, 1.111f, 0.5554f);
    w.StampaTotaleElem(1);
    w.ChiudiTabella();
    w.StampaTotaleElem(1); // after the table: nothing
    w.ChiudiDoc(true, true);
    // "à" of the title is written "a" in the file name.
    const fs::path f = c.dir / "Archivio.mvq.Prova Contabilita.rtf";
    ASSERT_TRUE(fs::exists(f));
    EXPECT_EQ(c.aperti, std::vector<fs::path>{f});
    const auto d = LeggiContabilita(f);
    ASSERT_FALSE(d.paragrafi.empty());
    EXPECT_EQ(d.paragrafi.front(), "Prova Contabilità");
    EXPECT_EQ(d.paragrafi.back(), drawings::quantities::NotaTotaliContabilita);
    Confronta(d.tabelle, Attese("scrittore"));
}

// Steel by family, material and diameter of the hand schedule: every cell
// of every table as the script works it; no plinth records: the plinths
// are said to be missing.
TEST(Computi, FerriPerMateriale)
{
    TCartellaComputi c("ferri");
    ScriviDistintaAMano();
    TContabilita w;
    w.ContabilizzaFerri(c.modello);
    ASSERT_TRUE(fs::exists(c.Documento()));
    EXPECT_EQ(c.aperti, std::vector<fs::path>{c.Documento()});
    const auto d = LeggiContabilita(c.Documento());
    ASSERT_GE(d.paragrafi.size(), 2u);
    EXPECT_EQ(d.paragrafi[0], "Contabilità Ferri");
    EXPECT_EQ(d.paragrafi[1].rfind("Plinti: non disponibile", 0), 0u);
    Confronta(d.tabelle, Attese("ferri"));
    // unrtf reads the same document: the structure's total in place.
    if (std::system("command -v unrtf >/dev/null 2>&1") == 0) {
        FILE* p = popen(("unrtf --text '" + c.Documento().string() + "' 2>/dev/null").c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char b[4096];
        while (std::size_t n = fread(b, 1, sizeof b, p)) out.append(b, n);
        pclose(p);
        for (const char* t : {"Totale Struttura", "Piano 2", "Fondazione", "TOTALE", "487.1", "438.1"})
            EXPECT_NE(out.find(t), std::string::npos) << t;
    }
}

// The same schedule with the beams by frame.
TEST(Computi, FerriPerTelaio)
{
    TCartellaComputi c("telaio");
    ScriviDistintaAMano();
    TContabilita w;
    w.ContabilizzaFerri_Telaio(c.modello);
    Confronta(LeggiContabilita(c.Documento()).tabelle, Attese("ferri_telaio"));
}

// No schedule and no plinth records: no table at all, both said missing.
TEST(Computi, FerriSenzaDistinta)
{
    TCartellaComputi c("vuoto");
    TContabilita w;
    w.ContabilizzaFerri(c.modello);
    const auto d = LeggiContabilita(c.Documento());
    EXPECT_TRUE(d.tabelle.empty());
    ASSERT_GE(d.paragrafi.size(), 3u);
    // Every family of the schedule, the floors' and the balconies' too.
    EXPECT_EQ(d.paragrafi[1].rfind("Travi, Pilastri, Pareti, Platee, Solai, Balconi, Travi di accoppiamento: non "
                                   "disponibile",
                                   0),
              0u)
        << d.paragrafi[1];
    EXPECT_EQ(d.paragrafi[2].rfind("Plinti: non disponibile", 0), 0u);
}

// A schedule entry of material 11 (beyond the ten steels): the report stops
// with a range error, leaves no document, and the next one is written.
TEST(Computi, FerriMaterialeFuoriCampo)
{
    TCartellaComputi c("fuori_campo");
    checkdata::TDistintaFerri d;
    d.TipoFerro = checkdata::TDF_LongColonna;
    d.NumPerPiano = {0, 1, 0};
    d.NumTelaio = {{0}, {0}, {0}};
    d.NumMat = 11;
    d.Luce = 100;
    d.Ferro.fi = 12;
    d.Ferro.Nv = 2;
    checkdata::SalvaDistintaFerri({d});
    TContabilita w;
    EXPECT_THROW(w.ContabilizzaFerri(c.modello), std::exception);
    EXPECT_FALSE(fs::exists(c.Documento()));
    EXPECT_TRUE(c.aperti.empty());
    fs::remove(checkdata::NomeFileLavoro(".DistintaFerri"));
    TContabilita w2;
    w2.ContabilizzaFerri(c.modello);
    EXPECT_TRUE(fs::exists(c.Documento()));
}

// The floor bill of the example with two balconies: every table against
// the script, which works the areas from the panels' and balconies'
// fixed-line coordinates written out here from the model.
TEST(Computi, SolaiEsempio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    // Two balcony sides on the top storey along fixed lines 1-2: outside
    // 150 and 110 cm, inside one extent 0 and the other 80 cm.
    // The shared model takes them for this test only (undone at its end).
    nubrel::TInputMovra& m = e.Modello;
    struct TAnnulla {
        nubrel::TInputMovra& m;
        ~TAnnulla() { m.Annulla(); }
    } annulla{m};
    {
        nubrel::TCarico c;
        c.Filo1 = 1;
        c.Filo2 = 2;
        c.Tipo = 3;
        c.LatoSx.Sporto1 = 150;
        c.LatoSx.Sporto2 = 110;
        c.LatoSx.TipoSolaio = 1;
        c.LatoDx.Sporto2 = 80;
        c.LatoDx.TipoSolaio = 1;
        m.InserisciCarico(c, m.DatiGenModello.StrutturaDatiGenerali.NumPiani);
    }
    const fs::path geo = fs::path(MOVRA_TEST_TMP) / "computi_solai_geometria.json";
    {
        std::ofstream o(geo);
        const int S = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
        o << "{\"piani\": " << S << ", \"nomi\": {";
        for (int s = 0; s <= S; ++s) o << (s ? ", " : "") << "\"" << s << "\": \"" << m.DatiGenModello.getNomePiano(s) << "\"";
        o << "}, \"generi\": {";
        const int N = static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.size());
        for (int t = 1; t <= N; ++t)
            o << (t > 1 ? ", " : "") << "\"" << t << "\": " << int(m.DatiGenModello.getTipoSolaio(t).Solaio.Tipo);
        o << "}, \"maglie\": [";
        bool primo = true;
        for (int s = 0; s <= S && s <= m.SolaiMaglie.numPiani(); ++s)
            for (int n = 1; n <= m.SolaiMaglie.numElementi(s); ++n) {
                const auto mg = m.SolaiMaglie.getMaglia(n, s);
                o << (primo ? "" : ", ") << "{\"piano\": " << s << ", \"tipo\": " << mg.TipoSolaio << ", \"fili\": \""
                  << m.SolaiMaglie.getElencoFiliFissi(s, n) << "\", \"punti\": [";
                for (int i = 1; i <= mg.NumVertici; ++i) {
                    const auto f = m.FiliFissi.getFilo(mg.Vertici[i]);
                    o << (i > 1 ? ", " : "") << "[" << f.X << ", " << f.Y << "]";
                }
                o << "]}";
                primo = false;
            }
        o << "], \"balconi\": [";
        primo = true;
        for (int s = 0; s <= S && s <= m.Carichi.numPiani(); ++s)
            for (int n = 1; n <= m.Carichi.numElementi(s); ++n) {
                const auto c = m.Carichi.getCarico(n, s);
                for (const bool dx : {true, false}) {
                    const auto& l = dx ? c.LatoDx : c.LatoSx;
                    if (!(l.Sporto1 > 0 || l.Sporto2 > 0)) continue;
                    const auto a = m.FiliFissi.getFilo(c.Filo1), b = m.FiliFissi.getFilo(c.Filo2);
                    o << (primo ? "" : ", ") << "{\"piano\": " << s << ", \"tipo\": " << int(l.TipoSolaio)
                      << ", \"fili\": \"" << c.Filo1 << "-" << c.Filo2 << "\", \"dx\": " << (dx ? "true" : "false")
                      << ", \"s1\": " << l.Sporto1 << ", \"s2\": " << l.Sporto2 << ", \"a\": [" << a.X << ", " << a.Y
                      << "], \"b\": [" << b.X << ", " << b.Y << "]}";
                    primo = false;
                }
            }
        o << "]}\n";
    }
    auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
    TContabilita w;
    w.ContabilizzaSolai(m);
    vantor::InstallaApriConProgramma(vecchio);
    const auto d = LeggiContabilita(fs::path(e.Base.string() + ".Contabilita Solai e Balconi.rtf"));
    ASSERT_FALSE(d.tabelle.empty());
    Confronta(d.tabelle, Attese("solai '" + geo.string() + "'"));
}

// The plinths' records one record short, cut inside a record, changed by a
// bit or of another project, and a check set older than the calculation:
// the concrete, steel and pile bills are refused with the results viewer's
// message for the family instead of billing what could be read (one
// record short billed 28.8 m³ of plinths for 36.0 without a word; a
// foreign file stopped on "Indice fuori dai limiti"); no bill is left.
TEST(Computi, RecordPlintiNonValidiRifiutati)
{
    namespace P = checkdata::plinto;
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    auto byte = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string plinti = byte(e.Base.string() + ".Plinti");
    ASSERT_GE(plinti.size(), 2 * P::Dimensione);
    ASSERT_EQ(plinti.size() % P::Dimensione, 0u);
    std::string bit = plinti;
    bit[P::Dimensione + 40] = static_cast<char>(bit[P::Dimensione + 40] ^ 0x10);
    // A record more, and another project's plinths: of its plinth type 2
    // where this model has one type (the bill stopped on "Indice fuori dai
    // limiti (indice 2, limiti 1..1)").
    const std::string inPiu = plinti + plinti.substr(0, P::Dimensione);
    ASSERT_EQ(e.Modello.EditorTipologiePlinti.numTipi(), 1);
    std::string altro = plinti;
    for (std::size_t o = 0; o < altro.size(); o += P::Dimensione) {
        const int32_t tipo = 2;
        std::memcpy(altro.data() + o + 11, &tipo, 4);
    }
    const std::string nonValidi = "Risultati delle verifiche dei plinti e dei pali non validi per questo modello: "
                                  "eseguire di nuovo le verifiche.";
    const std::string vecchi = " precedenti all'ultimo calcolo: eseguire di nuovo le verifiche.";
    // A file the finished run wrote and that is gone: the bill would be
    // made without the plinths (a lower total that reads as the project's).
    const std::string mancanti =
        "Risultati delle verifiche dei plinti e dei pali mancanti: eseguire di nuovo le verifiche.";
    struct TCaso {
        const char* nome;
        std::string dati;     // the plinths' file ("" keeps it, "-" removes it)
        bool altroCalcolo;    // the calculation's stamp changed
        std::string cls, pali; // the messages
    };
    const TCaso casi[] = {
        {"un record in meno", plinti.substr(0, plinti.size() - P::Dimensione), false, nonValidi, nonValidi},
        {"tagliato", plinti.substr(0, plinti.size() - 100), false, nonValidi, nonValidi},
        {"un bit", bit, false, nonValidi, nonValidi},
        {"un record in più", inPiu, false, nonValidi, nonValidi},
        {"di un altro progetto", altro, false, nonValidi, nonValidi},
        {"altro calcolo", "", true, "Risultati delle verifiche delle travi" + vecchi,
         "Risultati delle verifiche dei plinti e dei pali" + vecchi},
        {"rimosso", "-", false, mancanti, mancanti},
    };
    auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "computi_plinti_non_validi";
        fs::remove_all(dir);
        fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
        const fs::path base = dir / e.Base.filename();
        if (c.dati == "-")
            fs::remove(base.string() + ".Plinti");
        else if (!c.dati.empty())
            std::ofstream(base.string() + ".Plinti", std::ios::binary | std::ios::trunc) << c.dati;
        if (c.altroCalcolo)
            std::ofstream(base.string() + ".calcolazione.Timbro", std::ios::trunc)
                << "MOVRA TIMBRO CALCOLO 1\n0123456789abcdef\n";
        checkdata::ImpostaNomeFileTmp(base);
        TContabilita w;
        for (const auto& [titolo, attesa, conta] :
             {std::tuple<std::string, std::string, std::function<void()>>{
                  "Contabilita Cls", c.cls, [&] { w.ContabilizzaCls(e.Modello); }},
              {"Contabilita Ferri", c.altroCalcolo || c.dati == "-" ? c.pali : nonValidi,
               [&] { w.ContabilizzaFerri(e.Modello); }},
              {"Contabilita Pali", c.pali, [&] { w.ContabilizzaPali(e.Modello, false); }}}) {
            SCOPED_TRACE(titolo);
            std::string messaggio;
            try {
                conta();
            } catch (const vantor::EMovra& x) {
                messaggio = x.Messaggio();
            }
            EXPECT_EQ(messaggio, attesa);
            EXPECT_FALSE(fs::exists(base.string() + "." + titolo + ".rtf"));
        }
    }
    // The same folder whole bills its plinths.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "computi_plinti_non_validi";
    fs::remove_all(dir);
    fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
    const fs::path base = dir / e.Base.filename();
    checkdata::ImpostaNomeFileTmp(base);
    TContabilita w;
    EXPECT_NO_THROW(w.ContabilizzaCls(e.Modello));
    EXPECT_TRUE(fs::exists(base.string() + ".Contabilita Cls.rtf"));
    vantor::InstallaApriConProgramma(vecchio);
    checkdata::ImpostaNomeFileTmp(e.Base);
    fs::remove_all(dir);
}

// The checked example: the structure's length and weight per diameter are
// the sums over the schedule entries of n x L and n x L x pi (d/2000)^2 x
// 7850, plus the plinth sheets' lengths, within the rounding of the printed
// rows they add; the structure's TOTALE is the sum of its printed rows.
TEST(Computi, FerriEsempio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
    TContabilita w;
    w.ContabilizzaFerri(e.Modello);
    vantor::InstallaApriConProgramma(vecchio);
    const auto d = LeggiContabilita(fs::path(e.Base.string() + ".Contabilita Ferri.rtf"));
    ASSERT_GE(d.tabelle.size(), 2u);
    const auto& st = d.tabelle.back();
    EXPECT_EQ(st.titolo, "Totale Struttura");

    const int S = e.Modello.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    std::map<int, double> L; // m per diameter
    int righeFamiglia = 0;
    for (const auto& v : checkdata::LeggiDistintaFerri())
        for (int s = 0; s <= S && s < static_cast<int>(v.NumPerPiano.size()); ++s)
            L[v.Ferro.fi] += v.NumPerPiano[s] * static_cast<double>(v.Luce) / 100.0;
    {
        namespace P = checkdata::plinto;
        std::ifstream in(fs::path(e.Base.string() + ".Plinti"), std::ios::binary);
        std::vector<uint8_t> r(P::Dimensione);
        drawings::fondazioni::TModExpDxfReader dxf;
        for (int n = 1; in.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size())); ++n) {
            if (r[P::Esito] != 1) continue;
            drawings::fondazioni::TLunghezzeFerriPlinto l{};
            drawings::fondazioni::DisegnaPlintoCaricato(
                dxf, r, n, drawings::fondazioni::MaterialiPlintoDaModello(e.Modello, std::span<const uint8_t>(r)), l);
            for (int k = 1; k <= 40; ++k) L[k] += l[k] / 100.0;
        }
    }
    for (const auto& t : d.tabelle)
        for (const auto& r : t.righe)
            if (r.size() == 5 && r[0].empty() && r[2] != "TOTALE" && !r[3].empty()) ++righeFamiglia;
    // The printed rows feeding a structure row: at most every row of the
    // document, each off by half a unit of its last digit.
    const double tol = 0.05 * righeFamiglia;
    double sommaL = 0, sommaW = 0;
    std::map<int, double> letti;
    for (std::size_t i = 1; i + 1 < st.righe.size(); ++i) {
        const auto& r = st.righe[i];
        const int fi = std::stoi(r[2]);
        letti[fi] += std::stod(r[3]);
        sommaL += std::stod(r[3]);
        sommaW += r[4].empty() ? 0 : std::stod(r[4]);
    }
    ASSERT_FALSE(letti.empty());
    for (const auto& [fi, l] : L) {
        if (l <= 0) continue;
        SCOPED_TRACE("diametro " + std::to_string(fi));
        EXPECT_NEAR(letti[fi], l, tol);
    }
    for (const auto& [fi, l] : letti) EXPECT_GT(L[fi], 0) << fi;
    // Weight: the same sums by the bar rule.
    double W = 0;
    for (const auto& [fi, l] : L) W += (fi / 2000.0) * (fi / 2000.0) * std::numbers::pi * l * 7850.0;
    const auto& tot = st.righe.back();
    ASSERT_EQ(tot[2], "TOTALE");
    EXPECT_NEAR(std::stod(tot[3]), sommaL, 1e-6 + 0.001);
    EXPECT_NEAR(std::stod(tot[4]), sommaW, 0.001);
    EXPECT_NEAR(std::stod(tot[4]), W, tol * 4);
}

// The floor strips' bars in the schedule and the bill: each bar of a rib as
// the strip's scheme draws it, on every rib of its span's bay, against
// riferimenti/ferri_solai.py from the bays' outlines, the panels, the rib
// spacing and the drawn bars; the bill's "Solai" rows sum to the same.
TEST(Computi, FerriSolaiEsempi)
{
    const fs::path script = fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/ferri_solai.py";
    for (const std::string archivio : {"esempio.mvq", "esempio_pareti.mvq"}) {
        SCOPED_TRACE(archivio);
        auto& e = esempio_disegni::EsempioCalcolato(archivio);
        checkdata::ImpostaNomeFileTmp(e.Base);
        const auto& m = e.Modello;
        const fs::path geo = fs::path(MOVRA_TEST_TMP) / ("ferri_solai_" + archivio + ".json");
        {
            std::ofstream o(geo);
            o.precision(9);
            o << "{\"strisce\": [";
            bool prima = true;
            for (const auto& tr : checkdata::LeggiRecordVerifiche<checkdata::TSolaiTraveContinua>(
                     e.Base, checkdata::TFamigliaRecord::Solai, &m)) {
                const auto& tipo = m.DatiGenModello.getTipoSolaio(tr.NumMaterSolaio);
                const auto voci = drawings::solai::VociVerificaStriscia(tr);
                auto st = drawings::solai::GeneraTelaio(m, tr);
                drawings::solai::AssegnaFerriTravettiSolaio(st, tipo.Solaio.Tipo, voci);
                const auto dim =
                    drawings::solai::DimensioniTravettoSolaio(tipo, voci.size() > 1 ? voci[1].Cop_Da_Dan : 0.0f);
                const auto ferri =
                    drawings::solai::FerriSchemaSolaio(st, tipo, checks::RinforzoSolaioModello(m, tipo), dim);
                o << (prima ? "" : ", ") << "{\"interasse\": " << tipo.Solaio.Interasse << ", \"travetto\": "
                  << tipo.Solaio.LarghezzaTravetto << ", \"campate\": [";
                prima = false;
                const int na = tr.numAppoggi;
                bool primaC = true;
                auto campata = [&](float pannello, bool sbalzo, int i) {
                    o << (primaC ? "" : ", ") << "{\"pannello\": " << pannello << ", \"sbalzo\": "
                      << (sbalzo ? "true" : "false") << ", \"maglia\": [";
                    primaC = false;
                    if (!sbalzo) {
                        const auto& a = tr.appoggi[i];
                        const auto& b = tr.appoggi[i + 1];
                        if (a.Filo > 0 && a.Filo <= m.SolaiMaglie.numElementi(tr.Piano)) {
                            bool pp = true;
                            for (const auto& p : m.SolaiMaglie.getPoligono2D(a.Filo, tr.Piano)) {
                                o << (pp ? "" : ", ") << "[" << p.X << ", " << p.Y << "]";
                                pp = false;
                            }
                        }
                        o << "], \"a\": [" << a.X << ", " << a.Y << "], \"b\": [" << b.X << ", " << b.Y << "]}";
                    } else
                        o << "]}";
                };
                if (tr.sbalzi[1].Esiste && tr.sbalzi[1].Luce > 0) campata(tr.appoggi[1].Larghezza, true, 0);
                for (int i = 1; i < na; ++i) campata(tr.appoggi[i].Larghezza, false, i);
                if (tr.sbalzi[2].Esiste && tr.sbalzi[2].Luce > 0) campata(tr.appoggi[na].Larghezza, true, 0);
                o << "], \"ferri\": [";
                bool primoF = true;
                for (const auto& f : ferri) {
                    o << (primoF ? "" : ", ") << "{\"campata\": " << f.Campata << ", \"numero\": " << f.Numero
                      << ", \"diametro\": " << f.Diametro << ", \"segmenti\": [";
                    for (std::size_t k = 0; k < f.Segmenti.size(); ++k) o << (k ? ", " : "") << f.Segmenti[k];
                    o << "]}";
                    primoF = false;
                }
                o << "]}";
            }
            o << "]}\n";
        }
        const fs::path out = fs::path(MOVRA_TEST_TMP) / ("ferri_solai_" + archivio + ".txt");
        std::string log;
        ASSERT_TRUE(controllo_dxf::EseguiRiferimento(script, "'" + geo.string() + "'", out, log)) << log;
        std::map<int, double> attese;
        int nervature = 0;
        {
            std::ifstream in(out);
            std::string a;
            double b;
            while (in >> a >> b) {
                if (a == "nervature") nervature = static_cast<int>(b);
                else attese[std::stoi(a)] = b;
            }
        }
        ASSERT_FALSE(attese.empty()) << "no floor bar drawn";
        EXPECT_GT(nervature, 0);
        // The schedule: the floor entries by diameter, every storey.
        std::map<int, double> distinta;
        for (const auto& v : checkdata::LeggiDistintaFerri()) {
            if (v.TipoFerro != checkdata::TDF_Solai) continue;
            for (const auto n : v.NumPerPiano) distinta[v.Ferro.fi] += n * static_cast<double>(v.Luce) / 100.0;
        }
        EXPECT_EQ(distinta.size(), attese.size());
        for (const auto& [fi, l] : attese) {
            SCOPED_TRACE("diametro " + std::to_string(fi));
            EXPECT_NEAR(distinta[fi], l, 1e-3 * l);
        }
        // The bill: its "Solai" groups of every storey.
        auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
        TContabilita w;
        w.ContabilizzaFerri(m);
        vantor::InstallaApriConProgramma(vecchio);
        const auto d = LeggiContabilita(fs::path(e.Base.string() + ".Contabilita Ferri.rtf"));
        std::map<int, double> computo;
        int righe = 0;
        for (const auto& t : d.tabelle) {
            std::string famiglia;
            for (const auto& r : t.righe) {
                if (r.size() != 5) continue;
                if (!r[0].empty()) famiglia = r[0];
                else if (famiglia == "Solai" && r[2] != "TOTALE" && !r[3].empty() && t.titolo != "Totale Struttura") {
                    computo[std::stoi(r[2])] += std::stod(r[3]);
                    ++righe;
                }
            }
        }
        for (const auto& [fi, l] : attese) {
            SCOPED_TRACE("computo, diametro " + std::to_string(fi));
            EXPECT_NEAR(computo[fi], l, 0.05 * righe + 1e-6);
        }
        EXPECT_EQ(computo.size(), attese.size());
    }
}

// A span's ribs when its bay is not a rectangle on the span
// (riferimenti/nervature_maglia.py): the strip's rib is the span's length,
// so the band of bay the span carries counts as many ribs as its area holds.
// Five bays on the example building's first storey, spans along x, joists
// 50 apart: a rectangle 8 ribs; a trapezoid 500 / 300 over a span of 400
// 8 (10 before, every rib taken at the strip's full length); an L 7 (8); a
// triangle 4 (8); half a rectangle's width from a panel side of 250, 5.
TEST(Computi, NervatureDiMaglieNonRettangolari)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    struct TCaso {
        const char* nome;
        std::vector<std::pair<float, float>> maglia;
        float y, lato, luce;
        int nervature;
    };
    const std::vector<TCaso> casi = {
        {"rettangolo", {{2000, 0}, {2500, 0}, {2500, 400}, {2000, 400}}, 200, 400, 500, 8},
        {"trapezio", {{3000, 0}, {3400, 100}, {3400, 400}, {3000, 500}}, 250, 500, 400, 8},
        {"a L", {{4000, 0}, {4500, 0}, {4500, 300}, {4250, 300}, {4250, 400}, {4000, 400}}, 200, 400, 500, 7},
        {"triangolo", {{5000, 0}, {5400, 200}, {5000, 400}}, 200, 400, 400, 4},
        {"due pannelli", {{6000, 0}, {6400, 0}, {6400, 500}, {6000, 500}}, 125, 250, 400, 5},
    };
    ASSERT_FLOAT_EQ(checkdata::InterasseNervatureSolaio(m.DatiGenModello.getTipoSolaio(1).Solaio), 50.0f);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<int> fili;
        for (const auto& [x, y] : c.maglia) fili.push_back(m.AggiungiFiloFisso(x, y));
        const int maglia = m.InserisciSolaio(m.SolaiMaglie, fili, 1, 1);
        checkdata::TSolaiTraveContinua tr{};
        tr.Piano = 1;
        tr.NumMaterSolaio = 1;
        tr.numAppoggi = 2;
        const float x0 = c.maglia.front().first;
        tr.appoggi[1].Filo = maglia;
        tr.appoggi[1].X = x0;
        tr.appoggi[1].Y = c.y;
        tr.appoggi[1].Larghezza = c.lato;
        tr.appoggi[1].Luce = c.luce;
        tr.appoggi[2].X = x0 + c.luce;
        tr.appoggi[2].Y = c.y;
        tr.appoggi[2].Larghezza = c.lato;
        EXPECT_EQ(drawings::solai::NervatureCampateSolaio(m, tr), std::vector<int>{c.nervature});
    }
}

// The balconies' bars in the schedule and the bill, counted once: a 150 cm
// balcony 500 cm wide on a beam of the frame example, checked by the run's
// checker, its bars as its scheme prints them, on every rib across its
// width (riferimenti/ferri_balconi.py from the printed labels, the width and
// the rib spacing); the schedule's "Balconi" entries and the bill's
// "Balconi" rows sum to the same, and the other families stay as they were.
TEST(Computi, FerriBalconi)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "computi_balconi";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(e.Base.parent_path()))
        if (f.is_regular_file()) fs::copy_file(f.path(), dir / f.path().filename());
    const std::string base = (dir / e.Base.filename()).string();
    nubrel::TInputMovra m;
    bool conv = false;
    int aperto = -1;
    m.ApriFile(base, false, conv, aperto);
    checkdata::ImpostaNomeFileTmp(base);
    RipristinaPreferenzeAFineProva();
    checkdata::LeggiPreferenzeVerifiche(checkdata::DatiModelloVerifiche(m), base, true);
    checks::CreaDistinteFerri(m, nullptr);
    const auto senza = checkdata::LeggiDistintaFerri();
    {
        checks::TRisorseVerifica ris(m, base + ".calcolazione", 0, checks::TTipoFaseVerifica::FaseVerBalconi);
        ASSERT_TRUE(esempi_risultati::ScriviBalcone(ris, base));
    }
    const auto balconi =
        checkdata::LeggiRecordVerifiche<checkdata::TBalcone>(base, checkdata::TFamigliaRecord::Balconi, &m);
    ASSERT_EQ(balconi.size(), 1u);
    const auto& bal = balconi.front();
    ASSERT_EQ(bal.EsitoVerifica, checkdata::EV_OK);
    // The scheme as the formwork plan draws it (top bars bent down the
    // support where no floor lies behind), its labels read back.
    vantor::TDXFReaderD schema;
    checkdata::TOpzioniDisegnaBalconi o;
    double x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(checkdata::DisegnaBalconi(schema, m, o, 1, x, y, w, h));
    const auto& tipo = m.DatiGenModello.getTipoSolaio(bal.NumMaterSolaio).Solaio;
    checkdata::TDatiVerSolaio voce;
    bal.get_Risultati_Stc(voce);
    const auto v = checkdata::TDatiVerBalcone::Leggi(voce);
    const fs::path geo = dir / "ferri_balconi.json";
    int etichette = 0;
    {
        std::ofstream g(geo);
        g.precision(9);
        g << "{\"balconi\": [{\"larghezza\": "
          << std::hypot(bal.PuntoBaseFx - bal.PuntoBaseIx, bal.PuntoBaseFy - bal.PuntoBaseIy)
          << ", \"interasse\": " << tipo.Interasse << ", \"travetto\": " << tipo.LarghezzaTravetto
          << ", \"tipo\": " << int(bal.TipoSolaio) << ", \"lc\": " << bal.sbalzo.Luce << ", \"cop\": " << v.Cop_Da_Dan
          << ", \"etichette\": [";
        for (const auto& t : schema.Disegno().entita) {
            if (t.tipo != vantor::DxfTipo::Testo ||
                (t.testo.find(" L=") == std::string::npos && t.testo.find("Arm.Trasv.") == std::string::npos))
                continue;
            g << (etichette++ ? ", " : "") << "{\"testo\": \"" << t.testo << "\", \"passo\": 0}";
        }
        g << "]}]}\n";
    }
    ASSERT_GT(etichette, 0);
    const fs::path out = dir / "ferri_balconi.txt";
    std::string log;
    ASSERT_TRUE(controllo_dxf::EseguiRiferimento(fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/ferri_balconi.py",
                                                 "'" + geo.string() + "'", out, log))
        << log;
    std::map<int, double> attese;
    int file = 0;
    {
        std::ifstream in(out);
        std::string a;
        double b;
        while (in >> a >> b) {
            if (a == "file") file = static_cast<int>(b);
            else attese[std::stoi(a)] = b;
        }
    }
    ASSERT_FALSE(attese.empty());
    EXPECT_GT(file, 1);
    // The schedule: the balconies' entries, the others unchanged.
    checks::CreaDistinteFerri(m, nullptr);
    std::map<int, double> distinta;
    std::size_t altre = 0;
    int barre = 0;
    for (const auto& d : checkdata::LeggiDistintaFerri()) {
        if (d.TipoFerro != checkdata::TDF_Balconi) {
            ++altre;
            continue;
        }
        for (const auto n : d.NumPerPiano) {
            distinta[d.Ferro.fi] += n * static_cast<double>(d.Luce) / 100.0;
            barre += n;
        }
    }
    EXPECT_EQ(altre, senza.size());
    EXPECT_EQ(distinta.size(), attese.size());
    // Each printed length within half a centimetre of each segment's own rounding.
    for (const auto& [fi, l] : attese) {
        SCOPED_TRACE("distinta, diametro " + std::to_string(fi));
        EXPECT_NEAR(distinta[fi], l, 0.015 * barre + 1e-6);
    }
    // The bill: its "Balconi" group of the balcony's storey.
    auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
    TContabilita c;
    c.ContabilizzaFerri(m);
    vantor::InstallaApriConProgramma(vecchio);
    const auto d = LeggiContabilita(fs::path(base + ".Contabilita Ferri.rtf"));
    std::map<int, double> computo;
    int righe = 0;
    for (const auto& t : d.tabelle) {
        std::string famiglia;
        for (const auto& r : t.righe) {
            if (r.size() != 5) continue;
            if (!r[0].empty()) famiglia = r[0];
            else if (famiglia == "Balconi" && r[2] != "TOTALE" && !r[3].empty() && t.titolo != "Totale Struttura") {
                computo[std::stoi(r[2])] += std::stod(r[3]);
                ++righe;
            }
        }
    }
    EXPECT_EQ(computo.size(), attese.size());
    for (const auto& [fi, l] : attese) {
        SCOPED_TRACE("computo, diametro " + std::to_string(fi));
        EXPECT_NEAR(computo[fi], distinta[fi], 0.05 * righe + 1e-6);
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
}

namespace {

// The raw facts of an existing member for the script: the model under
// assessment, the record's mark, bars put in for its first member.
template <class T>
std::string Esistente(const nubrel::TInputMovra& m, const T& c)
{
    const bool armature = c.Aste.Conta() >= 1 &&
                          checkdata::EsistonoArmatureAsta(m, c.Aste.Id[1].LocPia, c.Aste.Id[1].LocNum);
    const bool valutazione = checkdata::TModelloArmature(m).ValutazionePGA();
    return std::string("{\"valutazione\": ") + (valutazione ? "true" : "false") + ", \"marcato\": " +
           (c.Esistente ? "true" : "false") + ", \"armature\": " + (armature ? "true" : "false") + "}";
}

// The raw data the script works the concrete bill from: the records of
// the working folder and the sections, materials and floor panels of m.
void ScriviDatiCls(const nubrel::TInputMovra& m, const fs::path& base, const fs::path& geo)
{
    using namespace checkdata;
    std::ofstream o(geo);
    o.precision(9);
    const int S = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    o << "{\"piani\": " << S << ", \"nomi\": {";
    for (int s = 0; s <= S; ++s) o << (s ? ", " : "") << "\"" << s << "\": \"" << m.DatiGenModello.getNomePiano(s) << "\"";
    o << "}, \"cls\": {";
    for (int k = 1; k <= 10; ++k)
        o << (k > 1 ? ", " : "") << "\"" << k << "\": \""
          << m.EditorMateriali.getNomeMateriale(vantor2::TTipoMateriale::Cls, k) << "\"";
    auto sezione = [&](std::ostream& os, int tipo) {
        const auto& t = m.EditorTipologie.Tipologia(tipo);
        os << "\"forma\": \"" << char(t.Forma) << "\", \"nome\": \"" << t.Nome << "\", \"mat\": " << m.EditorTipologie.getNumMateriale(tipo)
           << ", \"d\": [0";
        for (int i = 1; i <= 8; ++i) os << ", " << t.D[i];
        os << "], \"h\": [0, " << t.H[1] << ", " << t.H[2] << ", " << t.H[3] << "]";
        // A lattice-girder section: its girder type's kind, precast height
        // (mm) and concrete as the general data hold them.
        const auto* r = t.TipoAstaREP_BEAM == 3 ? m.DatiGenModello.getTipoREP_BEAM(t.NumTipologiaREP_BEAM) : nullptr;
        if (r) os << ", \"rep\": [" << int(r->Tipo) << ", " << r->AltezzaPrefabbricato << ", " << int(r->NumMatCls) << "]";
        // A lattice beam: its value slots, sub-kind and precast base.
        if (t.Forma == 'Z') {
            os << ", \"e\": [0";
            for (int i = 1; i <= 8; ++i) os << ", " << t.E[i];
            const auto* z = m.DatiGenModello.getTipoPREM(t.NumTipologiaPREM);
            os << "], \"sottotipo\": " << int(t.SottoTipoZ) << ", \"fondello\": " << (z ? z->SpessoreFondello : 0.0f);
        }
    };
    o << "}, \"campate\": [";
    bool primo = true;
    TCampata::FileApri(false);
    for (int64_t i = 0; i < TCampata::FileSize(); ++i) {
        TCampata c;
        c.FileRead(i, true);
        o << (primo ? "" : ", ") << "{\"piano\": " << int(c.Piano) << ", \"ni\": " << c.Ni << ", \"nf\": " << c.Nf
          << ", \"tipo\": " << int(c.Tipologia) << ", \"luce\": " << c.Luce << ", \"ci\": " << c.ConIn
          << ", \"si\": " << int(c.NatPilIn) << ", \"cf\": " << c.ConFi << ", \"sf\": " << int(c.NatPilFi)
          << ", \"mater\": " << int(c.Mater) << ", \"esito\": " << int(c.EsitoVerifica)
          << ", \"esistente\": " << Esistente(m, c) << ", ";
        sezione(o, c.Tipologia);
        o << ", \"aste\": [";
        for (int k = 1; k <= c.Aste.Conta(); ++k) {
            const auto a = m.GestioneAste.getAstaGlob(c.Aste.Id[k].Glob);
            o << (k > 1 ? ", " : "") << "[" << a.Filo1 << ", " << a.Filo2 << ", " << c.Aste.Luci[k] << "]";
        }
        o << "]}";
        primo = false;
    }
    TCampata::FileChiudi();
    o << "], \"colonne\": [";
    primo = true;
    TColonna::FileApri(false);
    for (int64_t i = 0; i < TColonna::FileSize(); ++i) {
        TColonna c;
        c.FileRead(i);
        o << (primo ? "" : ", ") << "{\"piano\": " << c.Piano << ", \"filo\": " << c.Filo << ", \"tipo\": "
          << c.Tipologia << ", \"luce\": " << c.Luce << ", \"mater\": " << int(c.Mater)
          << ", \"esito\": " << int(c.EsitoVerifica) << ", \"esistente\": " << Esistente(m, c) << ", ";
        sezione(o, c.Tipologia);
        o << "}";
        primo = false;
    }
    TColonna::FileChiudi();
    o << "], \"plinti\": [";
    primo = true;
    {
        namespace P = checkdata::plinto;
        std::ifstream in(fs::path(base.string() + ".Plinti"), std::ios::binary);
        std::vector<uint8_t> r(P::Dimensione);
        while (in.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size()))) {
            int32_t filo, tipo, genere;
            std::memcpy(&filo, r.data() + 2, 4);
            std::memcpy(&tipo, r.data() + 11, 4);
            std::memcpy(&genere, r.data() + 15, 4);
            const auto& t = m.EditorTipologiePlinti.getTipo(tipo);
            // The raw result fields of the frustum, the socket and the pad.
            namespace R = checks::ris_plinto;
            const std::size_t R0 = P::Blocchi[0] + R::Inizio;
            auto i32 = [&](std::size_t off) {
                int32_t x;
                std::memcpy(&x, r.data() + R0 + off, 4);
                return x;
            };
            float ay;
            std::memcpy(&ay, r.data() + R0 + R::Ay_Rp, 4);
            o << (primo ? "" : ", ") << "{\"piano\": " << int(r[1]) << ", \"filo\": " << filo << ", \"tipo\": "
              << tipo << ", \"genere\": " << genere << ", \"esito\": " << int(r[P::Esito]) << ", \"mat\": "
              << int(t.NumMatCls) << ", \"B\": " << t.B << ", \"L\": " << t.L << ", \"H\": " << t.H
              << ", \"tronco\": [" << i32(R::disegno::Ht_Hb) << ", " << i32(R::Ax_R) << ", " << ay
              << "], \"bicchiere\": [" << i32(R::Bicchiere) << ", " << i32(R::Ax_R_Aus) << ", " << i32(R::Ay_Rp_Aus)
              << ", " << i32(R::S) << ", " << i32(R::Ht_Hb_Aus) << "], \"magro\": [" << i32(R::disegno::Cx) << ", "
              << i32(R::disegno::Cy) << ", " << i32(R::disegno::Hs) << "]}";
            primo = false;
        }
    }
    o << "], \"maglie\": [";
    primo = true;
    for (int s = 0; s <= S && s <= m.SolaiMaglie.numPiani(); ++s)
        for (int n = 1; n <= m.SolaiMaglie.numElementi(s); ++n) {
            const auto mg = m.SolaiMaglie.getMaglia(n, s);
            o << (primo ? "" : ", ") << "{\"piano\": " << s << ", \"num\": " << n << ", \"spessore\": "
              << mg.Spessore << ", \"mat\": " << int(mg.NumMateriale) << ", \"terreno\": "
              << (mg.SuTerreno != 0 || mg.PlateaFondazione != 0) << ", \"fili\": [";
            for (int i = 1; i <= mg.NumVertici; ++i) o << (i > 1 ? ", " : "") << mg.Vertici[i];
            o << "]}";
            primo = false;
        }
    o << "], \"lastre\": [";
    primo = true;
    for (int s = 0; s <= S && s <= m.SolaiPlatee.numPiani(); ++s)
        for (int n = 1; n <= m.SolaiPlatee.numElementi(s); ++n) {
            const auto mg = m.SolaiPlatee.getMaglia(n, s);
            o << (primo ? "" : ", ") << "{\"piano\": " << s << ", \"num\": " << n << ", \"spessore\": "
              << mg.Spessore << ", \"mat\": " << int(mg.NumMateriale) << ", \"terreno\": "
              << (mg.SuTerreno != 0 || mg.PlateaFondazione != 0) << ", \"fili\": [";
            for (int i = 1; i <= mg.NumVertici; ++i) o << (i > 1 ? ", " : "") << mg.Vertici[i];
            o << "]}";
            primo = false;
        }
    // Walls: the check records with the model walls of their pieces.
    o << "], \"pareti\": [";
    primo = true;
    if (fs::exists(base.string() + ".Pareti")) {
        TParete::FileApri(false);
        for (int64_t i = 0; i < TParete::FileSize(); ++i) {
            TParete p;
            p.FileRead(i);
            o << (primo ? "" : ", ") << "{\"piano\": " << int(p.Piano) << ", \"ni\": " << p.Ni << ", \"nf\": "
              << p.Nf << ", \"nuova\": " << p.NewVer << ", \"luce\": " << p.Luce << ", \"spess\": " << p.Spess
              << ", \"ci\": " << p.ConIn << ", \"cf\": " << p.ConFi << ", \"mater\": " << int(p.Mater)
              << ", \"esito\": " << int(p.EsitoVerifica) << ", \"nodi\": [";
            for (int k = 1; k <= p.Elem.Conta() + 1; ++k)
                o << (k > 1 ? ", " : "") << p.Elem.Nodi[static_cast<std::size_t>(k)];
            o << "], \"pezzi\": [";
            for (int k = 1; k <= p.Elem.Conta(); ++k) {
                int pp = 0, nn = 0;
                const auto w = m.Muri.getMuroGlob(std::abs(p.Elem.Id[static_cast<std::size_t>(k)].Glob), pp, nn);
                o << (k > 1 ? ", " : "") << "{\"mat\": " << int(w.NumMateriale) << ", \"l\": "
                  << std::hypot(w.X2 - w.X1, w.Y2 - w.Y1) << ", \"h\": " << w.Altezza << ", \"dzi\": "
                  << w.DeltaZIni << ", \"dzf\": " << w.DeltaZFin << ", \"fori\": [";
                for (int f = 1; f <= w.NumFori; ++f)
                    o << (f > 1 ? ", " : "") << "[" << w.Fori[f].X << ", " << w.Fori[f].Z << ", " << w.Fori[f].B << ", "
                      << w.Fori[f].H << "]";
                o << "]}";
            }
            o << "]}";
            primo = false;
        }
        TParete::FileChiudi();
    }
    o << "], \"platee\": [";
    primo = true;
    {
        std::ifstream in(fs::path(base.string() + ".Platee"), std::ios::binary);
        std::vector<uint8_t> r(TPLatea::Dimensione);
        while (in.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size()))) {
            int32_t num;
            float sp;
            std::memcpy(&num, r.data() + TPLatea::NumPla, 4);
            std::memcpy(&sp, r.data() + TPLatea::Spess, 4);
            o << (primo ? "" : ", ") << "{\"piano\": " << int(r[TPLatea::Piano]) << ", \"num\": " << num
              << ", \"spess\": " << sp << ", \"mater\": " << int(r[TPLatea::Mater]) << ", \"esito\": "
              << int(r[TPLatea::EsitoVerifica]) << "}";
            primo = false;
        }
    }
    // The edges a raft's own formwork does not close: beams and walls by
    // their fixed lines, and the fixed lines' positions.
    o << "], \"travi\": [";
    primo = true;
    for (int s = 0; s <= S; ++s)
        for (int n = 1; n <= m.Travi.numElementi(s); ++n) {
            const auto t = m.Travi.getTrave(n, s);
            o << (primo ? "" : ", ") << "[" << s << ", " << t.Filo1 << ", " << t.Filo2 << "]";
            primo = false;
        }
    o << "], \"muri\": [";
    primo = true;
    for (int s = 0; s <= S; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto w = m.Muri.getMuro(n, s);
            o << (primo ? "" : ", ") << "[" << s << ", " << w.Filo1 << ", " << w.Filo2 << ", " << w.Spessore << "]";
            primo = false;
        }
    // The model's columns by storey and fixed line: a wall's end met by one
    // is not free.
    o << "], \"pilastri\": [";
    primo = true;
    for (int s = 0; s <= S; ++s)
        for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
            if (m.Pilastri.getPilastro(f, s).Sezione > 0) {
                o << (primo ? "" : ", ") << "[" << s << ", " << f << "]";
                primo = false;
            }
    o << "], \"fili\": {";
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
        const auto x = m.FiliFissi.getFilo(f);
        o << (f > 1 ? ", " : "") << "\"" << f << "\": [" << x.X << ", " << x.Y << "]";
    }
    o << "}}\n";
}

// Plinths of the concrete bill on two plinth types: a block footing with a
// socket and its lean-concrete pad, a frustum footing with its pad, a
// frustum footing with a socket and no pad, a cap on four piles with a
// socket (a pad in its record is no direct footing's: not billed), a single
// pile (never billed here) and a failed block.
void ScriviPlintiCls(nubrel::TInputMovra& m)
{
    vantor2::TTipologiaPlinti a, b;
    a.NumMatCls = 1, a.NumMatAcc = 1, a.B = 200, a.L = 240, a.H = 60;
    b.NumMatCls = 2, b.NumMatAcc = 1, b.B = 300, b.L = 260, b.H = 40;
    m.EditorTipologiePlinti.Clear();
    m.EditorTipologiePlinti.Aggiungi(a);
    m.EditorTipologiePlinti.Aggiungi(b);
    namespace P = checkdata::plinto;
    namespace R = checks::ris_plinto;
    struct Pl {
        int32_t filo, tipo, genere;
        uint8_t esito;
        int32_t ht, ax;
        float ay;
        int32_t bic, bx, by, s, hb, cx, cy, hs;
    };
    const Pl righe[] = {
        {1, 1, 12, 1, 0, 0, 0, 1, 70, 80, 15, 50, 220, 260, 10},
        {2, 2, 11, 1, 35, 100, 80, 0, 0, 0, 0, 0, 320, 280, 8},
        {3, 1, 11, 1, 30, 90, 100, 1, 80, 90, 20, 45, 0, 0, 0},
        {4, 2, 4, 1, 0, 0, 0, 1, 60, 60, 12, 40, 330, 290, 10},
        {5, 1, 13, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {6, 1, 12, 3, 0, 0, 0, 0, 0, 0, 0, 0, 220, 260, 10},
    };
    std::ofstream out(checkdata::NomeFileLavoro(".Plinti"), std::ios::binary);
    const std::size_t R0 = P::Blocchi[0] + R::Inizio;
    for (const auto& r : righe) {
        std::vector<uint8_t> x(P::Dimensione, 0);
        auto metti = [&](std::size_t off, auto v) { std::memcpy(x.data() + off, &v, sizeof v); };
        metti(2, r.filo);
        metti(11, r.tipo);
        metti(P::TipoPlinto, r.genere);
        x[P::Esito] = r.esito;
        metti(R0 + R::Tipo, r.genere);
        metti(R0 + R::disegno::Ht_Hb, r.ht);
        metti(R0 + R::Ax_R, r.ax);
        metti(R0 + R::Ay_Rp, r.ay);
        metti(R0 + R::Bicchiere, r.bic);
        metti(R0 + R::Ax_R_Aus, r.bx);
        metti(R0 + R::Ay_Rp_Aus, r.by);
        metti(R0 + R::S, r.s);
        metti(R0 + R::Ht_Hb_Aus, r.hb);
        metti(R0 + R::disegno::Cx, r.cx);
        metti(R0 + R::disegno::Cy, r.cy);
        metti(R0 + R::disegno::Hs, r.hs);
        out.write(reinterpret_cast<const char*>(x.data()), static_cast<std::streamsize>(x.size()));
    }
}

} // namespace

// The concrete bill of the examples: every table against the script, which
// works volumes, formwork and the slab deductions from the raw records and
// the model data written out here (the checked spans, columns, walls with
// their pieces and openings, rafts and plinths, the floor panels' outlines
// and thicknesses, the beams and walls that close a raft's edges).
TEST(Computi, ClsEsempio)
{
    using namespace checkdata;
    for (const char* archivio : {"esempio.mvq", "esempio_pareti.mvq", "esempio_esistente.mvq"}) {
        auto& e = esempio_disegni::EsempioCalcolato(archivio);
        ImpostaNomeFileTmp(e.Base);
        const nubrel::TInputMovra& m = e.Modello;
        const fs::path geo = fs::path(MOVRA_TEST_TMP) / (std::string("computi_cls_dati_") + archivio + ".json");
        ScriviDatiCls(m, e.Base, geo);
        auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
        TContabilita w;
        w.ContabilizzaCls(m);
        vantor::InstallaApriConProgramma(vecchio);
        const auto d = LeggiContabilita(fs::path(e.Base.string() + ".Contabilita Cls.rtf"));
        ASSERT_GE(d.tabelle.size(), 2u) << archivio;
        Confronta(d.tabelle, Attese("cls '" + geo.string() + "'"));
        EXPECT_EQ(d.paragrafi.back(), drawings::quantities::NotaTotaliContabilita) << archivio;
        // The frame example's formwork (computi.py): the beams' sides under
        // the slabs lose the slab's thickness over their clear span, not over
        // their axis length (439.08 m² before); with its nine footings, the
        // four corner ones' sides add 4 x 4 x 3.00 x 0.80 = 38.40 m² to the
        // 444.84 of five.
        if (std::string(archivio) == "esempio.mvq") {
            const auto& st = d.tabelle.back();
            EXPECT_EQ(st.titolo, "Totale Struttura");
            ASSERT_FALSE(st.righe.empty());
            ASSERT_GT(st.righe.back().size(), 6u);
            EXPECT_EQ(st.righe.back()[6], "483.240");
        }
        // The walls example: the core's four walls meet at its corners and
        // the two walls of line 7-9 at line 8, so only the ends at lines 7
        // and 9 are formed: 4 x 2 x 3.00 x 0.20 + 2 x 3.00 x 0.25 = 6.30 m²
        // less a storey than with every end free (384.332 before). The
        // beams 4-7, 5-8 and 6-9 of each storey end on the 25 cm wall 7-8-9
        // across them: 12.5 cm off each, 6 x 0.30 x 0.50 x 0.125 =
        // 0.1125 m³ (85.612 -> 85.498 m³) and their formed faces
        // (371.732 -> 370.996 m²).
        if (std::string(archivio) == "esempio_pareti.mvq") {
            const auto& st = d.tabelle.back();
            ASSERT_FALSE(st.righe.empty());
            ASSERT_GT(st.righe.back().size(), 6u);
            EXPECT_EQ(st.righe.back()[5], "85.498");
            EXPECT_EQ(st.righe.back()[6], "370.996");
        }
        // The existing building bills its 14 elevation beams, which its
        // assessment failed: per storey 4 x 0.30 x 0.50 x (4.50 - 0.30) +
        // 3 x 0.30 x 0.50 x (5.00 - 0.40) = 4.59 m³, with the foundation's
        // 4.95 and the columns' 2 x 2.16: 18.45 m³ (9.27 before).
        if (std::string(archivio) == "esempio_esistente.mvq") {
            const auto& st = d.tabelle.back();
            ASSERT_FALSE(st.righe.empty());
            ASSERT_GT(st.righe.back().size(), 6u);
            EXPECT_EQ(st.righe.back()[5], "18.450");
        }
        // The walls building bills its walls.
        int pareti = 0;
        for (const auto& t : d.tabelle)
            for (const auto& r : t.righe) pareti += !r.empty() && r[0] == "Pareti";
        if (std::string(archivio) == "esempio_pareti.mvq") { EXPECT_GT(pareti, 0); }
    }
}

// The formed faces of a cast beam per cm of length, by section, and what a
// slab flush with its top takes off its left and its right side
// (riferimenti/cassero_travi.py walks each outline face by face): the
// angle, round and cross sections were billed with no formwork, the I
// without its lower flange's tops, the composite and lattice beams with
// none; a slab took its thickness off a side whatever it ran past or
// however shallow the beam (the flat beam under a thicker slab, the I's
// flange, the angle's ledge, the cross's arm).
TEST(Computi, CasseraTravePerSezione)
{
    using drawings::quantities::CasseraTraveSottoSolaio;
    using drawings::quantities::PerimetroCasseraTrave;
    struct Solaio {
        double t, sinistra, destra; // thickness, the faces it covers on each side
    };
    struct Caso {
        char forma;
        std::array<float, 5> d;
        std::array<float, 4> h;
        double P;
        std::vector<Solaio> solaio;
        const char* nome = "";
        std::array<float, 8> e{}; // 'Z': E1..E8
        uint8_t sottotipo = 0;
    };
    const Caso casi[] = {
        {'R', {0, 30, 50, 0, 0}, {}, 130.0, {{20, 20.0, 20.0}, {60, 50.0, 50.0}}},
        {'T', {0, 30, 60, 100, 20}, {}, 220.0, {{20, 20.0, 20.0}}},
        {'I', {0, 40, 80, 20, 15}, {}, 240.0, {{10, 10.0, 10.0}, {15, 15.0, 15.0}, {25, 35.0, 35.0}, {70, 90.0, 90.0}}},
        {'L', {0, 60, 70, 30, 25}, {}, 230.0, {{20, 20.0, 20.0}, {45, 45.0, 75.0}, {50, 50.0, 80.0}}},
        {'C', {0, 40, 0, 0, 0}, {}, 125.66370614,
         {{10, 20.94395102, 20.94395102}, {20, 31.41592654, 31.41592654}, {50, 62.83185307, 62.83185307}}},
        {'+', {0, 30, 20, 20, 0}, {0, 20, 30, 20}, 250.0, {{30, 50.0, 50.0}}},
        {'F', {0, 40, 30, 30, 0}, {0, 50, 70, 0}, 300.0, {}},
        // A steel profile is not cast.
        {'M', {0, 15, 30, 0.7f, 1.1f}, {}, 0.0, {}},
        // Composite: the concrete round the profile; a filled tube is its
        // own form.
        {'K', {0, 30, 50, 0, 0}, {}, 130.0, {{20, 20.0, 20.0}}, "HEB 200"},
        {'K', {0, 40, 0, 0, 0}, {}, 125.66370614, {{10, 20.94395102, 20.94395102}}, "HEB 200"},
        {'K', {0, 21.91f, 0, 0, 0}, {}, 0.0, {{10, 0.0, 0.0}}, "CHS 219.1x8"},
        // Lattice beam: a web 30 x 30 under a top layer 70 x 10.
        {'Z', {}, {}, 150.0, {{20, 40.0, 40.0}}, "", {10, 15, 15, 0, 0, 30, 40, 0}, 1},
        // A generic section holds no outline to measure.
        {'G', {0, 30, 50, 0, 0}, {}, 0.0, {{20, 0.0, 0.0}}},
    };
    for (const auto& c : casi) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(c.forma);
        s.Nome = c.nome;
        s.SottoTipoZ = c.sottotipo;
        for (int i = 1; i <= 4; ++i) s.D[i] = c.d[static_cast<std::size_t>(i)];
        for (int i = 1; i <= 3; ++i) s.H[i] = c.h[static_cast<std::size_t>(i)];
        for (int i = 1; i <= 8; ++i) s.E[i] = c.e[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(PerimetroCasseraTrave(s), c.P, 1e-5) << c.forma;
        for (const auto& q : c.solaio) {
            EXPECT_NEAR(CasseraTraveSottoSolaio(s, q.t, false), q.sinistra, 1e-5) << c.forma << " " << q.t;
            EXPECT_NEAR(CasseraTraveSottoSolaio(s, q.t, true), q.destra, 1e-5) << c.forma << " " << q.t;
        }
    }
}

// Hand members of two concretes: a tee and a double tee shortened at their
// column and wall supports, a foundation beam at its whole length, spans of
// a failed or missing check and a timber span left out, columns of two
// shapes; every table against the script.
TEST(Computi, ClsCasiAMano)
{
    using namespace checkdata;
    TCartellaComputi c("cls");
    auto& m = c.modello;
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1).Nome = "C25/30";
        e.Cls(2).Nome = "C30/37";
    });
    auto sezione = [](char forma, int mat, std::array<float, 5> d, float h1 = 0, float h2 = 0) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(forma);
        s.TipoMateriale = 0;
        s.NumMateriale = static_cast<int16_t>(mat);
        for (int i = 1; i <= 4; ++i) s.D[i] = d[i];
        s.H[1] = h1;
        s.H[2] = h2;
        return s;
    };
    ASSERT_EQ(m.AggiungiTipologia(sezione('T', 2, {0, 30, 60, 100, 20})), 1);
    ASSERT_EQ(m.AggiungiTipologia(sezione('I', 1, {0, 40, 80, 20, 15})), 2);
    ASSERT_EQ(m.AggiungiTipologia(sezione('F', 1, {0, 40, 30, 30, 0}, 50, 70)), 3);
    ASSERT_EQ(m.AggiungiTipologia(sezione('R', 1, {0, 30, 45, 0, 0})), 4);
    // Lattice-girder beams 30 x 50 of C25/30 on the four girder types: a
    // precast concrete base 4 cm of C30/37 (kind 1), 5 cm on a plate (kind
    // 0, cast whole), 6 cm with no phase-1 check (kind 2), 4 cm of C25/30.
    auto& rep = m.DatiGenModello.StrutturaDatiGenerali.TipiREP_BEAM;
    rep.clear();
    for (const auto& [h, k, mat] : {std::tuple{40, 1, 2}, {50, 0, 1}, {60, 2, 1}, {40, 1, 1}}) {
        nubrel::TTipoREP_BEAM t;
        t.AltezzaPrefabbricato = h;
        t.Tipo = static_cast<uint8_t>(k);
        t.NumMatCls = static_cast<uint8_t>(mat);
        rep.push_back(t);
    }
    for (int n = 1; n <= 4; ++n) {
        auto s = sezione('R', 1, {0, 30, 50, 0, 0});
        s.TipoAstaREP_BEAM = 3;
        s.NumTipologiaREP_BEAM = static_cast<uint8_t>(n);
        ASSERT_EQ(m.AggiungiTipologia(s), 4 + n);
    }
    // Composite columns: an HE 200 B encased in 40 x 40 cm of C25/30, and
    // one whose profile the catalogue lacks (billed gross, named in a note).
    for (const char* nome : {"HE 200 B", "HE 999 X"}) {
        auto k = sezione('K', 1, {0, 40, 40, 0, 0});
        k.Nome = nome;
        ASSERT_EQ(m.AggiungiTipologia(k), nome[3] == '2' ? 9 : 10);
    }
    // Columns of the other outlines: a circle 40, an angle 60 x 60 with
    // legs 25, a cross 70 x 70 with arms 30, and type 3's foundation tee
    // standing as a column (billed with no form before, the cross with no
    // concrete either).
    ASSERT_EQ(m.AggiungiTipologia(sezione('C', 1, {0, 40, 0, 0, 0})), 11);
    ASSERT_EQ(m.AggiungiTipologia(sezione('L', 1, {0, 60, 60, 25, 25})), 12);
    {
        auto x = sezione('+', 1, {0, 30, 20, 20, 0}, 20, 30);
        x.H[3] = 20;
        ASSERT_EQ(m.AggiungiTipologia(x), 13);
    }
    // A composite beam (HE 200 B in 30 x 50 of C25/30) and a lattice beam
    // (web 30 x 30 under a top layer 70 x 10) on a precast base 5 cm thick.
    {
        auto k = sezione('K', 1, {0, 30, 50, 0, 0});
        k.Nome = "HE 200 B";
        ASSERT_EQ(m.AggiungiTipologia(k), 14);
        auto z = sezione('Z', 1, {0, 0, 0, 0, 0});
        z.SottoTipoZ = 1;
        z.NumTipologiaPREM = 1;
        z.E[1] = 10, z.E[2] = 15, z.E[3] = 15, z.E[6] = 30, z.E[7] = 40;
        ASSERT_EQ(m.AggiungiTipologia(z), 15);
        nubrel::TTipoPREM p;
        p.SpessoreFondello = 5;
        m.DatiGenModello.StrutturaDatiGenerali.TipiPREM = {p};
    }
    struct Sp {
        uint8_t piano;
        int32_t ni, nf;
        uint8_t tipo;
        float luce, ci;
        uint8_t si;
        float cf;
        uint8_t sf, mat, esito;
    };
    const Sp campate[] = {
        {2, 1, 2, 1, 500, 30, NP_PilCa, 40, NP_PilCaSu, MatCA, EV_OK},
        {2, 2, 3, 2, 420, 30, NP_ParOrt, 30, NP_PilM, MatCA, EV_OK},
        {2, 3, 4, 1, 600, 30, NP_TraOrt, 30, NP_PilCa, MatCA, EV_OK},
        {2, 4, 5, 1, 600, 30, NP_PilCa, 30, NP_PilCa, MatCA, EV_KO},
        {2, 5, 6, 4, 500, 30, NP_PilCa, 30, NP_PilCa, MatLegno, EV_OK},
        {2, 6, 7, 4, 500, 30, NP_PilCa, 30, NP_PilCa, MatCA, EV_OKNOGRAF},
        {0, 1, 4, 3, 650, 40, NP_PilCa, 40, NP_PilCa, MatCA, EV_OK},
        {1, 1, 4, 4, 450, 0, NP_None, 0, NP_None, MatCA, EV_None},
        {1, 1, 2, 5, 500, 30, NP_PilCa, 30, NP_PilCa, MatCA, EV_OK},
        {1, 2, 3, 6, 401, 0, NP_TraOrt, 30, NP_PilCa, MatCA, EV_OK},
        {1, 3, 4, 7, 450, 30, NP_PilCa, 30, NP_PilCa, MatCA, EV_OK},
        {1, 4, 5, 8, 380, 30, NP_PilCa, 0, NP_None, MatCA, EV_OK},
        // The round, angle and cross types as beams (billed with no form before).
        {1, 5, 6, 11, 400, 30, NP_PilCa, 30, NP_PilCa, MatCA, EV_OK},
        {1, 6, 7, 12, 500, 40, NP_PilCa, 40, NP_PilCa, MatCA, EV_OK},
        {1, 7, 8, 13, 450, 30, NP_PilCa, 30, NP_PilCa, MatCA, EV_OK},
        // The composite and the lattice beam (billed with no form before).
        {1, 8, 9, 14, 400, 30, NP_PilCa, 30, NP_PilCa, MatCA, EV_OK},
        {1, 9, 10, 15, 500, 30, NP_PilCa, 30, NP_PilCa, MatCA, EV_OK},
    };
    TCampata::FileApri(true);
    int64_t i = 0;
    for (const auto& x : campate) {
        TCampata r;
        r.Piano = x.piano;
        r.Ni = x.ni;
        r.Nf = x.nf;
        r.Tipologia = x.tipo;
        r.Luce = x.luce;
        r.ConIn = x.ci;
        r.NatPilIn = x.si;
        r.ConFi = x.cf;
        r.NatPilFi = x.sf;
        r.Mater = x.mat;
        r.EsitoVerifica = x.esito;
        r.FileWrite(i++);
    }
    TCampata::FileChiudi();
    struct Co {
        int32_t piano, filo, tipo;
        float luce;
        uint8_t mat, esito;
    };
    const Co colonne[] = {{2, 3, 4, 300, MatCA, EV_OK}, {1, 3, 1, 320, MatCA, EV_OK}, {1, 4, 4, 320, MatCA, EV_KO},
                          {1, 5, 4, 320, MatLegno, EV_OK}, {1, 6, 9, 320, MatCA, EV_OK},
                          {2, 7, 10, 300, MatCA, EV_OK},  {1, 7, 11, 320, MatCA, EV_OK}, {1, 8, 12, 320, MatCA, EV_OK},
                          {1, 9, 13, 320, MatCA, EV_OK},  {1, 10, 3, 320, MatCA, EV_OK}};
    TColonna::FileApri(true);
    i = 0;
    for (const auto& x : colonne) {
        TColonna r;
        r.Piano = x.piano;
        r.Filo = x.filo;
        r.Tipologia = x.tipo;
        r.Luce = x.luce;
        r.Mater = x.mat;
        r.EsitoVerifica = x.esito;
        r.FileWrite(i++);
    }
    TColonna::FileChiudi();
    ScriviPlintiCls(m);
    const fs::path geo = fs::path(MOVRA_TEST_TMP) / "computi_cls_mano.json";
    ScriviDatiCls(m, c.dir / "Archivio.mvq", geo);
    TContabilita w;
    w.ContabilizzaCls(m);
    const fs::path f = c.dir / "Archivio.mvq.Contabilita Cls.rtf";
    EXPECT_EQ(c.aperti, std::vector<fs::path>{f});
    const auto d = LeggiContabilita(f);
    Confronta(d.tabelle, Attese("cls '" + geo.string() + "'"));
    bool nota = false;
    for (const auto& p : d.paragrafi) nota = nota || p.find("tipologie 10 (\"HE 999 X\")") != std::string::npos;
    EXPECT_TRUE(nota);
}

// The structural-steel bill of hand members: steel beams and columns and a
// composite column by section type, weights from the steel-profile
// catalogue (a pair of channels twice), a span to a node off the grid ("A"),
// a profile the catalogue lacks listed without weight and named in the
// note, concrete members left out; every table against the script.
TEST(Computi, AcciaioCasiAMano)
{
    using namespace checkdata;
    TCartellaComputi c("acciaio");
    auto& m = c.modello;
    for (int f = 1; f <= 6; ++f) m.FiliFissi.Dati().push_back(nubrel::TFilo{});
    for (int p = 0; p <= 2; ++p)
        for (int f = 1; f <= 6; ++f) m.GestioneNodi.Inserisci(p, nubrel::TNodo{}, 0, true);
    // The section's outline matters here only as the model asks for one.
    auto sezione = [](char forma, uint8_t materiale, const char* nome) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(forma);
        s.TipoMateriale = materiale;
        s.NumMateriale = 1;
        s.Nome = nome;
        s.D[1] = 15;
        s.D[2] = 30;
        s.D[3] = 0.7f;
        s.D[4] = 1.1f;
        return s;
    };
    ASSERT_EQ(m.AggiungiTipologia(sezione('R', MatCA, "R 15x30")), 1);
    ASSERT_EQ(m.AggiungiTipologia(sezione('I', MatAcciaio, "IPE 300")), 2);
    ASSERT_EQ(m.AggiungiTipologia(sezione('I', MatAcciaio, "HE 200 B")), 3);
    auto coppia = sezione('M', MatAcciaio, "UPN 200");
    coppia.D[7] = 1;
    coppia.D[8] = 20;
    ASSERT_EQ(m.AggiungiTipologia(coppia), 4);
    ASSERT_EQ(m.AggiungiTipologia(sezione('I', MatAcciaio, "IPE 999")), 5);
    ASSERT_EQ(m.AggiungiTipologia(sezione('R', MatCA, "HE 220 A")), 6);
    // A composite column of the composite section kind: its profile by name.
    auto k = sezione('K', MatCA, "HE 200 B");
    k.D[1] = k.D[2] = 40;
    ASSERT_EQ(m.AggiungiTipologia(k), 7);
    struct Sp {
        uint8_t piano;
        int32_t ni, nf, pni, pnf;
        uint8_t tipo;
        float luce;
        uint8_t mat;
    };
    const Sp campate[] = {{2, 1, 2, 2, 2, 2, 600, MatAcciaio}, {2, 2, 3, 2, 2, 2, 450, MatAcciaio},
                          {2, 3, 7, 2, 2, 3, 380, MatAcciaio}, {2, 4, 5, 2, 2, 1, 500, MatCA},
                          {1, 1, 2, 1, 1, 5, 500, MatAcciaio}, {1, 2, 3, 1, 1, 4, 420, MatAcciaio}};
    TCampata::FileApri(true);
    int64_t i = 0;
    for (const auto& x : campate) {
        TCampata r;
        r.Piano = x.piano;
        r.Ni = x.ni;
        r.Nf = x.nf;
        r.PNi = x.pni;
        r.PNf = x.pnf;
        r.Tipologia = x.tipo;
        r.Luce = x.luce;
        r.Mater = x.mat;
        r.FileWrite(i++);
    }
    TCampata::FileChiudi();
    struct Co {
        int32_t piano, nt;
        uint8_t pnt;
        int32_t np;
        uint8_t pnp;
        int32_t tipo;
        float luce;
        uint8_t mat;
        bool composta;
    };
    const Co colonne[] = {{2, 1, 2, 1, 1, 3, 300, MatAcciaio, false},
                          {1, 1, 1, 1, 0, 3, 320, MatAcciaio, false},
                          {1, 2, 1, 2, 0, 6, 320, MatCA, true},
                          {1, 3, 1, 3, 0, 1, 320, MatCA, false},
                          {1, 4, 1, 4, 0, 7, 320, MatCA, true}};
    TColonna::FileApri(true);
    i = 0;
    for (const auto& x : colonne) {
        TColonna r;
        r.Piano = x.piano;
        r.Filo = x.nt;
        r.Nt = x.nt;
        r.PNt = x.pnt;
        r.Np = x.np;
        r.PNp = x.pnp;
        r.Tipologia = x.tipo;
        r.Luce = x.luce;
        r.Mater = x.mat;
        r.Mat_CA.SezComp = x.composta;
        r.FileWrite(i++);
    }
    TColonna::FileChiudi();
    TContabilita w;
    w.ContabilizzaAcciaio(m);
    const fs::path f = c.dir / "Archivio.mvq.Acciaio.rtf";
    EXPECT_EQ(c.aperti, std::vector<fs::path>{f});
    const auto d = LeggiContabilita(f);
    Confronta(d.tabelle, Attese("acciaio"));
    ASSERT_GE(d.paragrafi.size(), 3u);
    EXPECT_NE(d.paragrafi[d.paragrafi.size() - 3].find("tipologie 5 (\"IPE 999\")"), std::string::npos);
    for (const auto& p : d.paragrafi) EXPECT_EQ(p.find(".UnioniDiForza"), std::string::npos);

    // With the joints of the steel-joint designer in the project the same
    // tables, and a note that the joints are not in them.
    { std::ofstream(c.dir / "Archivio.mvq.UnioniDiForza", std::ios::binary) << std::string(4, '\0'); }
    TContabilita w2;
    w2.ContabilizzaAcciaio(m);
    const auto d2 = LeggiContabilita(f);
    Confronta(d2.tabelle, Attese("acciaio"));
    ASSERT_EQ(d2.paragrafi.size(), d.paragrafi.size() + 1);
    EXPECT_NE(d2.paragrafi[d2.paragrafi.size() - 4].find("tipologie 5 (\"IPE 999\")"), std::string::npos);
    EXPECT_EQ(d2.paragrafi[d2.paragrafi.size() - 3], drawings::quantities::NotaUnioniDiForzaAcciaio);
}

// Timber walls and slabs by panel type beside a timber column by material
// (the same numbers, separate totals): wall elevations less the part of
// each opening inside them (one opening half out of its wall), a slab's
// plan area, a concrete wall and raft left out; against the script.
TEST(Computi, LegnoPareteEPlatea)
{
    using namespace checkdata;
    TCartellaComputi c("legno_pannelli");
    auto& m = c.modello;
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Generico(vantor2::TTipoMateriale::Legno, 1).Nome = "GL24h"; });
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {500.0f, 0.0f}, {500.0f, 400.0f}, {0.0f, 400.0f}}) {
        nubrel::TFilo f;
        f.X = x;
        f.Y = y;
        m.FiliFissi.Dati().push_back(f);
    }
    for (const char* n : {"XLAM 100", "XLAM 140", "XLAM 200"}) {
        vantor2::TTipoMuraturaArmata t;
        t.Nome = n;
        m.TipiMuraturaArmata.Aggiungi(t);
    }
    vantor2::TSezione sez;
    sez.Forma = 'R';
    sez.TipoMateriale = MatLegno;
    sez.NumMateriale = 1;
    sez.D[1] = 20;
    sez.D[2] = 40;
    ASSERT_EQ(m.AggiungiTipologia(sez), 1);
    TColonna col;
    col.Piano = 1;
    col.Filo = 3;
    col.Tipologia = 1;
    col.Luce = 300;
    col.Mater = MatLegno;
    TColonna::FileApri(true);
    col.FileWrite(0);
    TColonna::FileChiudi();
    // Model walls 1-2 (two openings), 2-3 (rising to 320 at its end), 3-4.
    struct Mu {
        int f1, f2, tipo;
        float dzf;
        std::vector<nubrel::TForoMuro> fori;
    };
    const Mu muri[] = {{1, 2, 1, 0, {{100, 0, 90, 210}, {450, 100, 100, 100}}}, {2, 3, 2, 20, {}}, {3, 4, 1, 0, {}}};
    for (const auto& x : muri) {
        nubrel::TMur w;
        w.Filo1 = x.f1;
        w.Filo2 = x.f2;
        const auto a = m.FiliFissi.getFilo(x.f1), b = m.FiliFissi.getFilo(x.f2);
        w.X1 = a.X, w.Y1 = a.Y, w.X2 = b.X, w.Y2 = b.Y;
        w.Altezza = 300;
        w.DeltaZFin = x.dzf;
        w.TipoMuraturaArmata = x.tipo;
        w.NumFori = static_cast<int32_t>(x.fori.size());
        for (std::size_t i = 0; i < x.fori.size(); ++i) w.Fori[static_cast<int>(i) + 1] = x.fori[i];
        m.Muri.Inserisci(1, w, 0, true);
    }
    struct Pa {
        int ni, nf;
        float luce, spess;
        uint8_t mat;
        bool nuova;
    };
    const Pa pareti[] = {{1, 2, 500, 10, MatLegno, true}, {2, 3, 400, 14, MatLegno, false}, {3, 4, 500, 20, MatCA, true}};
    TParete::FileApri(true);
    for (int i = 0; i < 3; ++i) {
        const auto& x = pareti[i];
        TParete p;
        p.Piano = 1;
        p.Ni = x.ni;
        p.Nf = x.nf;
        p.Luce = x.luce;
        p.Spess = x.spess;
        p.Mater = x.mat;
        p.NewVer = x.nuova;
        p.Elem.SettaLen(1);
        p.Elem.Id[1].Glob = i + 1;
        p.Elem.Nodi[1] = x.ni;
        p.Elem.Nodi[2] = x.nf;
        p.FileWrite(i);
    }
    TParete::FileChiudi();
    nubrel::TSol lastra;
    lastra.NumVertici = 4;
    for (int i = 1; i <= 4; ++i) lastra.Vertici[i] = static_cast<int16_t>(i);
    lastra.Spessore = 20;
    lastra.TipoMuraturaArmata = 3;
    m.SolaiPlatee.Inserisci(1, lastra, 0, true);
    {
        std::ofstream out(NomeFileLavoro(".Platee"), std::ios::binary);
        for (const uint8_t mat : {MatLegno, MatCA}) {
            std::vector<uint8_t> r(TPLatea::Dimensione, 0);
            const int32_t num = 1;
            const float sp = 20;
            r[TPLatea::Piano] = 1;
            std::memcpy(r.data() + TPLatea::NumPla, &num, 4);
            std::memcpy(r.data() + TPLatea::Spess, &sp, 4);
            r[TPLatea::Mater] = mat;
            out.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
        }
    }
    TContabilita w;
    w.ContabilizzaLegno(m);
    const fs::path f = c.dir / "Archivio.mvq.Contabilita Legno.rtf";
    EXPECT_EQ(c.aperti, std::vector<fs::path>{f});
    Confronta(LeggiContabilita(f).tabelle, Attese("legno_pannelli"));
}

// The framed example with one column of the first storey made an HE 200 B
// encased in 40 x 40 cm of its concrete (section type 'K'), calculated and
// checked: the concrete bill takes the outer concrete less the profile
// (catalogue A = 78.08 cm²) and a 40 x 40 form, the structural steel bill
// the profile's catalogue mass (61.29 kg/m) over the column's height; see
// area_pilastro in riferimenti/computi.py.
// The framed example with its first column of the first storey made an
// HE 200 B in D1 x D2 cm of the example's concrete (section type 'K', a
// circle of diameter D1 when D2 is 0), calculated and checked; the type's
// number in `tipo`.
// `copriferro` (cm, 0: the example's) the columns' cover; `profilo` and
// `areaCm2` the steel part of the catalogue and its area.
static void CalcolaColonnaComposta(esempio_test::TEsempioCalcolato& e, const std::string& nome, float d1, float d2,
                            int& tipo, const vantor2::TFerriSezioneComposta& ferri = {}, float copriferro = 0,
                            const char* profilo = "HE 200 B", double areaCm2 = 78.08)
{
    esempio_test::CalcolaModello(e, nome, [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        if (copriferro > 0)
            m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3] = copriferro;
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& x) {
            auto& s = x.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
            s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
            s.PesoSpecifico = 7850;
        });
        vantor2::TSezione k = m.EditorTipologie.Tipologia(1);
        k.Forma = 'K';
        k.Nome = profilo;
        k.D[1] = d1;
        k.D[2] = d2;
        k.NumMateriale2 = 1;
        k.FerriComposta = ferri;
        const double ac = d2 > 0 ? d1 * d2 / 1e4 : std::numbers::pi * d1 * d1 / 4e4, aa = areaCm2 / 1e4;
        k.PesoSpecificoK = static_cast<float>((aa * 7850 + (ac - aa) * 2500) / ac);
        tipo = m.AggiungiTipologia(k);
        for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
                if (m.GestioneAste.getAsta1(p, n).Sezione == 1) {
                    m.GestioneAste.setTipSezione(p, n, tipo);
                    return;
                }
    });
    if (!e.Riuscito)
        return;
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.NumThread = 1;
        mv.Esegui(false);
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
}

// A composite column's card sheet: the DXF check, and no rule of its table
// through a text (tests/support/linee_sui_testi.py; before, the band's
// lower rule ran through "PIEDE (Q=0)" and "TESTA (Q=320)" of every card),
// nor a legend's symbol touching its label.
static void ControllaSchedaComposta(const fs::path& f)
{
    const auto esito = controllo_dxf::Controlla(f);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    if (!controllo_dxf::StrumentoMancante().empty())
        return;
    int codice = -1;
    const auto regole =
        controllo_dxf::LineeSuiTesti({f}, checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TABELLA), codice);
    EXPECT_EQ(codice, 0) << f << "\n" << regole;
    const auto legende =
        controllo_dxf::LineeSuiTesti({f}, checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_TESTI), codice, 0);
    EXPECT_EQ(codice, 0) << f << "\n" << legende;
}

// Draws the column line holding the composite piece, through the DXF check
// (file `nome`): its entities; `disegnate` the lines holding one, `ultima` the
// last such line.
static std::vector<vantor::DxfEntita> PilastrataComposta(const nubrel::TInputMovra& m, const std::string& nome,
                                                        int& disegnate, checks::TPilastrataDis* ultima = nullptr)
{
    std::ifstream pil(checkdata::NomeFileLavoro(".Pilastrate"), std::ios::binary | std::ios::ate);
    const auto linee = static_cast<int>(static_cast<std::streamoff>(pil.tellg()) / checks::DimRecordPilastrata);
    pil.close();
    disegnate = 0;
    std::vector<vantor::DxfEntita> r;
    for (int k = 0; k < linee; ++k) {
        vantor::TDXFReaderD dxf;
        drawings::TContestoDisegno ctx;
        drawings::TGraficizzazioneEntita dis{ctx, drawings::TControlloDxf(dxf)};
        checks::TPilastrataDis linea;
        drawings::TTabellaColonnePilastrata tab;
        drawings::DisegnaPilastrate(dis, m, k, linea, tab);
        if (std::none_of(linea.Pil.begin(), linea.Pil.end(), [](const auto& p) { return p.Composta; })) continue;
        ++disegnate;
        if (ultima) *ultima = linea;
        r = dxf.Disegno().entita;
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "computi";
        fs::create_directories(dir);
        EXPECT_TRUE(dxf.WriteDXF((dir / nome).string(), false, 4, 12));
        const auto esito = controllo_dxf::Controlla(dir / nome);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    return r;
}

// The texts of `en` equal to `t`.
static int TestiUguali(const std::vector<vantor::DxfEntita>& en, const std::string& t)
{
    return static_cast<int>(std::count_if(en.begin(), en.end(), [&](const vantor::DxfEntita& e) {
        return e.tipo == vantor::DxfTipo::Testo && e.testo == t;
    }));
}

TEST(Computi, ColonnaCompostaEsempio)
{
    using namespace checkdata;
    esempio_test::TEsempioCalcolato e;
    int tipo = 0;
    // 4Ø16 at 4.6 cm to their centres (the least that keeps the 3 cm cover
    // with the Ø8 hoop round them): a column cast round a profile without
    // bars fails its detailing; the hoop stands where it stood without them.
    CalcolaColonnaComposta(e, "computi_colonna_composta", 40, 40, tipo, {4, 16, 4.6f});
    ASSERT_TRUE(e.Riuscito);
    // The composite column as the run left it.
    float luce = 0;
    int filo = 0, piano = -1;
    TColonna::FileApri(false);
    for (int64_t i = 0; i < TColonna::FileSize(); ++i) {
        TColonna c;
        c.FileRead(i);
        if (c.Tipologia != tipo) continue;
        EXPECT_TRUE(c.Mat_CA.SezComp);
        EXPECT_EQ(c.EsitoVerifica, EV_OK);
        luce = c.Luce, filo = c.Filo, piano = c.Piano;
    }
    TColonna::FileChiudi();
    ASSERT_GT(luce, 0);

    auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
    TContabilita w;
    w.ContabilizzaCls(e.Modello);
    TContabilita w2;
    w2.ContabilizzaAcciaio(e.Modello);
    vantor::InstallaApriConProgramma(vecchio);

    auto riga = [&](const TDocumentoLetto& d, auto scelta) -> std::vector<std::string> {
        for (const auto& t : d.tabelle)
            for (const auto& r : t.righe)
                if (scelta(r)) return r;
        return {};
    };
    // Concrete: Fili, Altezza, TIPO, Volume, Sup.Carp. in cells 2..6.
    const auto cls = LeggiContabilita(fs::path(e.Base + ".Contabilita Cls.rtf"));
    const auto rc = riga(cls, [&](const std::vector<std::string>& r) {
        return r.size() > 6 && r[2] == std::to_string(filo) && r[4] == std::to_string(tipo);
    });
    ASSERT_FALSE(rc.empty()) << "composite column not in the concrete bill";
    const double volume = (40.0 * 40.0 - 78.08) * luce / 1e6, casseri = 2 * (40.0 + 40.0) * luce / 1e4;
    EXPECT_NEAR(std::stod(rc[5]), volume, 0.0005) << rc[5];
    EXPECT_NEAR(std::stod(rc[6]), casseri, 0.0005) << rc[6];
    EXPECT_GT(std::stod(rc[5]), 0.0);

    // Structural steel: the type's row with its unit weight and weight.
    const auto acc = LeggiContabilita(fs::path(e.Base + ".Acciaio.rtf"));
    const std::string et = std::to_string(tipo) + " (HE 200 B)";
    const auto ra = riga(acc, [&](const std::vector<std::string>& r) { return r.size() > 6 && r[1] == et; });
    ASSERT_FALSE(ra.empty()) << "composite column not in the structural steel bill";
    EXPECT_EQ(ra[4], "61.3");
    EXPECT_NEAR(std::stod(ra[5]), luce, 0.05);
    EXPECT_NEAR(std::stod(ra[6]), luce / 100.0 * 61.29, 0.05) << ra[6];
    EXPECT_GE(piano, 0);

    // The hoop of the column's head node (its joint checked, Ø8/11, 50 cm
    // deep): its card's type, its schedule entry and the bill's weight on
    // one length, the hoop's centre line 33.2 x 33.2 with two hooks, 149;
    // 5 rows through the node less the cover (before the card read the
    // node by an index the model never sets, printed no hoop and no
    // outline, and neither the schedule nor the bill held the hoop; see
    // riferimenti/staffa_colonna_composta.py).
    checks::CreaTabellePilastri(e.Modello);
    checks::CreaDistinteFerri(e.Modello, nullptr);
    std::vector<std::string> tipiScheda;
    TTabPil::FileApri(false);
    const int64_t schede = TTabPil::FileSize();
    TTabPil::FileChiudi();
    for (int64_t k = 0; k < schede; ++k)
        if (const auto sc = drawings::CaricaSchedaTabPil(e.Modello, static_cast<int>(k)); sc.Forma == 'K') {
            EXPECT_EQ(sc.Contorno.size(), 4u);
            EXPECT_EQ(sc.Quote.size(), 2u);
            tipiScheda = drawings::TipiStaffeTabPil(sc);
            char zona[64];
            std::snprintf(zona, sizeof zona, "\xC3\xB8 8/11 cm  Da Q= %5.0f a Q= %5.0f", sc.ZTesta - sc.ZPiede - 50,
                          sc.ZTesta - sc.ZPiede);
            EXPECT_EQ(drawings::ZoneStaffeTabPil(sc).back(), zona);
            // The card itself, through the DXF check.
            vantor::TDXFReaderD dxfScheda;
            drawings::TContestoDisegno ctxScheda;
            drawings::TGraficizzazioneEntita disScheda{ctxScheda, drawings::TControlloDxf(dxfScheda)};
            drawings::DisegnaSchedaTabPil(disScheda, sc);
            // The outline in both views, the hoop in the head view (its
            // centre line 3.32 drawing units a side at 1:10).
            std::vector<double> lati;
            for (const auto& en : dxfScheda.Disegno().entita)
                if (en.tipo == vantor::DxfTipo::Polilinea && en.punti.size() == 4 &&
                    en.layer == NomeLivelloDisegno(GDL_LIV_SEZIONI))
                    lati.push_back(std::abs(en.punti[1].X - en.punti[0].X));
            std::sort(lati.begin(), lati.end());
            ASSERT_EQ(lati.size(), 3u);
            EXPECT_NEAR(lati[0], 3.32, 1e-5);
            EXPECT_NEAR(lati[2], 4.0, 1e-5);
            const fs::path dirScheda = fs::path(MOVRA_TEST_TMP) / "computi";
            fs::create_directories(dirScheda);
            ASSERT_TRUE(dxfScheda.WriteDXF((dirScheda / "scheda_composta.dxf").string(), false, 4, 12));
            ControllaSchedaComposta(dirScheda / "scheda_composta.dxf");
        }
    EXPECT_EQ(tipiScheda, std::vector<std::string>{"1 \xC3\xB8 8 ( 33.2x33.2  L= 149 )"});
    std::vector<TDistintaFerri> voci;
    for (const auto& v : LeggiDistintaFerri()) {
        if (v.TipoFerro != TDF_StafColonna || v.Ferro.Nv != 5) continue;
        const auto& q = v.Ferro.Vertici;
        const double a = std::hypot(q[2].x - q[1].x, q[2].y - q[1].y), b = std::hypot(q[3].x - q[2].x, q[3].y - q[2].y);
        if (std::abs(a - 332) < 0.01 && std::abs(b - 332) < 0.01) voci.push_back(v);
    }
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].Ferro.fi, 8);
    EXPECT_EQ(voci[0].Luce, 149.0f);
    EXPECT_EQ(voci[0].Ferro.Num, 5);
    EXPECT_NEAR(checks::PesoDistintaFerri(voci, TDF_StafColonna), 2.93965, 1e-4);
    // The column line: the hoop in the composite section and beside it with
    // its length (before, none).
    int linee = 0;
    const auto en = PilastrataComposta(e.Modello, "pilastrata_composta.dxf", linee);
    EXPECT_EQ(linee, 1);
    EXPECT_EQ(TestiUguali(en, "Lt=149"), 1);
    EXPECT_EQ(TestiUguali(en, "nodo di testa"), 1);
    int anelli = 0;
    for (const auto& q : en)
        anelli += q.tipo == vantor::DxfTipo::Polilinea && q.punti.size() == 4 &&
                  q.layer == NomeLivelloDisegno(GDL_LIV_STAFFE) &&
                  std::abs(std::abs(q.punti[1].X - q.punti[0].X) - 33.2) < 1e-4;
    EXPECT_EQ(anelli, 2);
    fs::remove_all(fs::path(e.Base).parent_path());
}

// The same column round: the HE 200 B in a circle of 45 cm of concrete
// (D2 0), cover 3 cm. Its head node (50 cm deep, its joint checked on the
// 45 cm circle: Ø8/10) holds a ring on its centre line at the cover, cut
// by the ring rule: the card draws the circle and the ring and prints
// them, the schedule lists the ring, the bill weighs it, the column line
// draws the circle and the ring with its length, and the concrete bill
// takes the circle (before: the joint was set 0 deep, read as confined and
// left without ties, so no card, schedule or bill held a hoop, and the line
// drew a 45 x 45 square; see riferimenti/staffa_colonna_composta.py).
TEST(Computi, ColonnaCompostaTondaEsempio)
{
    using namespace checkdata;
    esempio_test::TEsempioCalcolato e;
    int tipo = 0;
    // 4Ø16 at 4.6 cm, as the square column's: the ring where it stood.
    CalcolaColonnaComposta(e, "computi_colonna_composta_tonda", 45, 0, tipo, {4, 16, 4.6f});
    ASSERT_TRUE(e.Riuscito);
    float luce = 0;
    int filo = 0;
    TColonna::FileApri(false);
    for (int64_t i = 0; i < TColonna::FileSize(); ++i) {
        TColonna c;
        c.FileRead(i);
        if (c.Tipologia != tipo) continue;
        EXPECT_TRUE(c.Mat_CA.SezComp);
        EXPECT_EQ(c.EsitoVerifica, EV_OK);
        EXPECT_EQ(c.Cop, 3.0f);
        luce = c.Luce, filo = c.Filo;
        // Its head joint on the 45 cm circle, checked, its ties designed.
        TNodoStru::FileApri(false);
        TNodoStru n;
        n.FileRead(e.Modello.GestioneNodi.getNodo(c.PNt, c.Nt).IndiceVer - 1);
        TNodoStru::FileChiudi();
        EXPECT_EQ(n.xy_width, 45.0f);
        EXPECT_EQ(n.xy_height, 45.0f);
        EXPECT_TRUE(n.Confinamento_Slu.Eseguita);
        EXPECT_FALSE(n.Confinato);
    }
    TColonna::FileChiudi();
    ASSERT_GT(luce, 0);
    checks::CreaTabellePilastri(e.Modello);
    checks::CreaDistinteFerri(e.Modello, nullptr);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "computi";
    fs::create_directories(dir);
    const std::string sez = NomeLivelloDisegno(GDL_LIV_SEZIONI), staffe = NomeLivelloDisegno(GDL_LIV_STAFFE);
    const auto cerchi = [](const vantor::TDXFReaderD& d, const std::string& layer) {
        std::vector<double> r;
        for (const auto& en : d.Disegno().entita)
            if (en.tipo == vantor::DxfTipo::Cerchio && en.layer == layer) r.push_back(en.raggio);
        std::sort(r.begin(), r.end());
        return r;
    };

    // The card: the circle and its diameter, the ring in the head view, the
    // ring's type and its zone (drawing units: card units / 10 at 1:10).
    int carte = 0;
    TTabPil::FileApri(false);
    const int64_t schede = TTabPil::FileSize();
    TTabPil::FileChiudi();
    for (int64_t k = 0; k < schede; ++k)
        if (const auto sc = drawings::CaricaSchedaTabPil(e.Modello, static_cast<int>(k)); sc.Forma == 'K') {
            ++carte;
            EXPECT_TRUE(sc.Tonda);
            EXPECT_TRUE(sc.Contorno.empty());
            EXPECT_EQ(sc.Raggio, 22.5f);
            ASSERT_EQ(sc.Quote.size(), 1u);
            EXPECT_EQ(sc.Quote[0].Valore, 45.0f);
            EXPECT_EQ(drawings::TipiStaffeTabPil(sc), std::vector<std::string>{"1 \xC3\xB8 8  L= 136"});
            char zona[64];
            std::snprintf(zona, sizeof zona, "\xC3\xB8 8/10 cm  Da Q= %5.0f a Q= %5.0f", sc.ZTesta - sc.ZPiede - 50,
                          sc.ZTesta - sc.ZPiede);
            EXPECT_EQ(drawings::ZoneStaffeTabPil(sc).back(), zona);
            vantor::TDXFReaderD dxf;
            drawings::TContestoDisegno ctx;
            drawings::TGraficizzazioneEntita dis{ctx, drawings::TControlloDxf(dxf)};
            drawings::DisegnaSchedaTabPil(dis, sc);
            auto r = cerchi(dxf, sez);
            // The four bars in both views (Ø16: 0.08 at 1:10), then the ring
            // and the outlines.
            ASSERT_EQ(r.size(), 11u);
            for (int i = 0; i < 8; ++i)
                EXPECT_NEAR(r[static_cast<std::size_t>(i)], 0.08, 1e-5);
            r.erase(r.begin(), r.begin() + 8);
            EXPECT_NEAR(r[0], 1.91, 1e-5);
            EXPECT_NEAR(r[1], 2.25, 1e-5);
            EXPECT_NEAR(r[2], 2.25, 1e-5);
            ASSERT_TRUE(dxf.WriteDXF((dir / "scheda_composta_tonda.dxf").string(), false, 4, 12));
            ControllaSchedaComposta(dir / "scheda_composta_tonda.dxf");
        }
    EXPECT_EQ(carte, 1);

    // The schedule's ring: 18 sides on the 191 mm centre-line radius, 136
    // cm, 5 rows; the bill's weight.
    std::vector<TDistintaFerri> voci;
    for (const auto& v : LeggiDistintaFerri())
        if (v.TipoFerro == TDF_StafColonna && v.Ferro.Nv == 19) voci.push_back(v);
    ASSERT_EQ(voci.size(), 1u);
    const auto& q = voci[0].Ferro.Vertici;
    EXPECT_NEAR(std::hypot(q[1].x - q[10].x, q[1].y - q[10].y), 2 * 191.0, 0.01);
    EXPECT_EQ(voci[0].Ferro.fi, 8);
    EXPECT_EQ(voci[0].Luce, 136.0f);
    EXPECT_EQ(voci[0].Ferro.Num, 5);
    EXPECT_NEAR(checks::PesoDistintaFerri(voci, TDF_StafColonna), 2.68317, 1e-5);

    // The column line: the circle of 45 (no square), the ring in the section
    // and beside it with its length.
    int disegnate = 0;
    const auto en = PilastrataComposta(e.Modello, "pilastrata_composta_tonda.dxf", disegnate);
    EXPECT_EQ(disegnate, 1);
    std::vector<double> anelli, contorni;
    for (const auto& q : en)
        if (q.tipo == vantor::DxfTipo::Cerchio && q.layer == staffe)
            anelli.push_back(q.raggio);
        else if (q.tipo == vantor::DxfTipo::Cerchio && q.layer == sez && std::abs(q.raggio - 22.5) < 1e-4)
            contorni.push_back(q.raggio);
    ASSERT_EQ(anelli.size(), 2u);
    EXPECT_NEAR(anelli[0], 19.1, 1e-4);
    EXPECT_NEAR(anelli[1], 19.1, 1e-4);
    EXPECT_EQ(contorni.size(), 1u);
    EXPECT_EQ(TestiUguali(en, "Lt=136"), 1);
    EXPECT_EQ(TestiUguali(en, "nodo di testa"), 1);
    auto vecchio = vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
    TContabilita w;
    w.ContabilizzaCls(e.Modello);
    vantor::InstallaApriConProgramma(vecchio);
    const auto cls = LeggiContabilita(fs::path(e.Base + ".Contabilita Cls.rtf"));
    // The circle less the profile over the 320 cm column, its round form.
    EXPECT_EQ(luce, 320.0f);
    int righe = 0;
    for (const auto& tb : cls.tabelle)
        for (const auto& r : tb.righe)
            if (r.size() > 6 && r[2] == std::to_string(filo) && r[4] == std::to_string(tipo)) {
                ++righe;
                EXPECT_NEAR(std::stod(r[5]), 0.48395, 0.0005) << r[5];
                EXPECT_NEAR(std::stod(r[6]), 4.52389, 0.0005) << r[6];
            }
    EXPECT_EQ(righe, 1);
    fs::remove_all(fs::path(e.Base).parent_path());
}

// The same columns with bars in their concrete: 4Ø16 in the 40 x 40 square,
// 8Ø16 in the 45 circle, their centres at 4 cm from the face, the columns'
// cover 2 cm (which the bars keep with the hoop round them: 2 + 0.8 + 0.8 =
// 3.6 cm to their centres at least; the example's 3 cm asks 4.6 and fails
// the check), the head node's ties Ø8/10 through 50 cm. The hoop's inner
// face on the bars' outer face, its centre line 4 - 0.8 - 0.4 = 2.8 cm in:
// the card, the schedule, the bill and the column line on one hoop of
// 34.4 x 34.4 (154 cm) and one ring of radius 19.7 (140 cm), the bars
// inside it touching it (before, at the cover, the hoop ran through the
// bars; see riferimenti/staffa_colonna_composta.py).
TEST(Computi, ColonnaCompostaBarreEsempio)
{
    using namespace checkdata;
    struct TCaso {
        const char* nome;
        float d2;
        int barre;
        const char* tipo;  // the card's line
        int luce;          // the schedule's cut length, cm
        double peso;       // kg of the 5 rows
        double staffa;     // the column line: side or radius, cm
        const char* lt;
    };
    const TCaso casi[] = {
        {"computi_composta_barre", 40, 4, "1 \xC3\xB8 8 ( 34.4x34.4  L= 154 )", 154, 3.03830, 34.4, "Lt=154"},
        {"computi_composta_barre_tonda", 0, 8, "1 \xC3\xB8 8  L= 140", 140, 2.76209, 19.7, "Lt=140"},
    };
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "computi";
    fs::create_directories(dir);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const bool tonda = !(c.d2 > 0);
        esempio_test::TEsempioCalcolato e;
        int tipo = 0;
        CalcolaColonnaComposta(e, c.nome, tonda ? 45 : 40, c.d2, tipo, {c.barre, 16, 4}, 2);
        ASSERT_TRUE(e.Riuscito);
        TColonna::FileApri(false);
        int composte = 0;
        for (int64_t i = 0; i < TColonna::FileSize(); ++i) {
            TColonna col;
            col.FileRead(i);
            if (col.Tipologia != tipo) continue;
            ++composte;
            EXPECT_EQ(col.EsitoVerifica, EV_OK);
            EXPECT_EQ(col.Cop, 2.0f);
        }
        TColonna::FileChiudi();
        ASSERT_EQ(composte, 1);
        checks::CreaTabellePilastri(e.Modello);
        checks::CreaDistinteFerri(e.Modello, nullptr);

        // The card: its hoop's line and, in the head view, the hoop round
        // the bars (card units: drawing units x 10 at 1:10).
        int carte = 0;
        TTabPil::FileApri(false);
        const int64_t schede = TTabPil::FileSize();
        TTabPil::FileChiudi();
        for (int64_t k = 0; k < schede; ++k)
            if (const auto sc = drawings::CaricaSchedaTabPil(e.Modello, static_cast<int>(k)); sc.Forma == 'K') {
                ++carte;
                EXPECT_EQ(drawings::TipiStaffeTabPil(sc), std::vector<std::string>{c.tipo});
                vantor::TDXFReaderD dxf;
                drawings::TContestoDisegno ctx;
                drawings::TGraficizzazioneEntita dis{ctx, drawings::TControlloDxf(dxf)};
                drawings::DisegnaSchedaTabPil(dis, sc);
                int staffe = 0;
                for (const auto& en : dxf.Disegno().entita) {
                    if (en.layer != NomeLivelloDisegno(GDL_LIV_SEZIONI)) continue;
                    if (tonda && en.tipo == vantor::DxfTipo::Cerchio)
                        staffe += std::abs(en.raggio - c.staffa / 10) < 1e-5;
                    else if (!tonda && en.tipo == vantor::DxfTipo::Polilinea && en.punti.size() == 4)
                        staffe += std::abs(std::abs(en.punti[1].X - en.punti[0].X) - c.staffa / 10) < 1e-5;
                }
                EXPECT_EQ(staffe, 1);
                // The profile's sizes of both views outside their concrete
                // (2.0 or 2.25 drawing units from each view's centre).
                std::vector<vantor::TPointD> centri;
                for (const auto& en : dxf.Disegno().entita) {
                    if (en.layer != NomeLivelloDisegno(GDL_LIV_SEZIONI)) continue;
                    if (tonda && en.tipo == vantor::DxfTipo::Cerchio && std::abs(en.raggio - 2.25) < 1e-5)
                        centri.push_back(en.punti[0]);
                    else if (!tonda && en.tipo == vantor::DxfTipo::Polilinea && en.punti.size() == 4 &&
                             std::abs(std::abs(en.punti[1].X - en.punti[0].X) - 4.0) < 1e-5)
                        centri.push_back({(en.punti[0].X + en.punti[2].X) / 2, (en.punti[0].Y + en.punti[2].Y) / 2});
                }
                ASSERT_EQ(centri.size(), 2u);
                int misure = 0;
                for (const auto& en : dxf.Disegno().entita)
                    if (en.tipo == vantor::DxfTipo::Quota && en.testo == "20.0") {
                        ++misure;
                        double d = 1e9;
                        for (const auto& o : centri)
                            d = std::min(d, std::max(std::abs(en.punti[1].X - o.X), std::abs(en.punti[1].Y - o.Y)) -
                                                en.altezza / 2);
                        EXPECT_GT(d, tonda ? 2.25 : 2.0);
                    }
                EXPECT_EQ(misure, 4);
                const fs::path f = dir / (std::string(c.nome) + "_scheda.dxf");
                ASSERT_TRUE(dxf.WriteDXF(f.string(), false, 4, 12));
                ControllaSchedaComposta(f);
            }
        EXPECT_EQ(carte, 1);

        // The schedule's entry and the bill's weight.
        std::vector<TDistintaFerri> voci;
        // The square hoop by its 344 mm side on its centre line, the ring
        // by its 18 sides (the example's other columns are square).
        for (const auto& v : LeggiDistintaFerri()) {
            if (v.TipoFerro != TDF_StafColonna || v.Ferro.Nv != (tonda ? 19 : 5) || v.Ferro.fi != 8) continue;
            const auto& q = v.Ferro.Vertici;
            if (tonda || std::abs(std::hypot(q[2].x - q[1].x, q[2].y - q[1].y) - c.staffa * 10) < 0.01)
                voci.push_back(v);
        }
        ASSERT_EQ(voci.size(), 1u);
        EXPECT_EQ(voci[0].Luce, static_cast<float>(c.luce));
        EXPECT_EQ(voci[0].Ferro.Num, 5);
        EXPECT_NEAR(checks::PesoDistintaFerri(voci, TDF_StafColonna), c.peso, 1e-4);

        // The column line: the hoop in the section, the bars inside it, their
        // outer faces on its inner face (bars Ø16, hoop Ø8: 0.8 + 0.4).
        int disegnate = 0;
        const auto en = PilastrataComposta(e.Modello, std::string(c.nome) + "_pilastrata.dxf", disegnate);
        EXPECT_EQ(disegnate, 1);
        EXPECT_EQ(TestiUguali(en, c.lt), 1);
        const vantor::DxfEntita* staffa = nullptr;
        for (const auto& q : en)
            if (q.layer == NomeLivelloDisegno(GDL_LIV_STAFFE) && !staffa &&
                (tonda ? q.tipo == vantor::DxfTipo::Cerchio && std::abs(q.raggio - c.staffa) < 1e-4
                       : q.tipo == vantor::DxfTipo::Polilinea && q.punti.size() == 4 &&
                             std::abs(std::abs(q.punti[1].X - q.punti[0].X) - c.staffa) < 1e-4))
                staffa = &q;
        ASSERT_NE(staffa, nullptr);
        double cx = 0, cy = 0;
        if (tonda)
            cx = staffa->punti[0].X, cy = staffa->punti[0].Y;
        else {
            for (const auto& p : staffa->punti)
                cx += p.X / 4, cy += p.Y / 4;
        }
        int barre = 0;
        double fuori = 0;
        for (const auto& q : en)
            if (q.layer == NomeLivelloDisegno(GDL_LIV_SEZIONI) && q.tipo == vantor::DxfTipo::Cerchio &&
                std::abs(q.raggio - 0.8) < 1e-4) {
                ++barre;
                const double dx = q.punti[0].X - cx, dy = q.punti[0].Y - cy;
                fuori = std::max(fuori, tonda ? std::hypot(dx, dy) : std::max(std::abs(dx), std::abs(dy)));
            }
        EXPECT_EQ(barre, c.barre);
        EXPECT_NEAR(fuori + 0.8, (tonda ? c.staffa : c.staffa / 2) - 0.4, 1e-3);
        // The profile's sizes (20 x 20 cm) in the steel's figures, their
        // texts wholly outside the concrete (before "20", inside it, over
        // the profile, the hoop and the bars).
        int misure = 0;
        for (const auto& q : en)
            if (q.tipo == vantor::DxfTipo::Quota && q.testo == "20.0") {
                ++misure;
                EXPECT_GT(std::max(std::abs(q.punti[1].X - cx), std::abs(q.punti[1].Y - cy)) - q.altezza / 2,
                          tonda ? 22.5 : 20.0);
            }
        EXPECT_EQ(misure, 2);
        fs::remove_all(fs::path(e.Base).parent_path());
    }
}

// The same column a CHS 406.4x10 filled with concrete (a 'K' type of the
// tube's name, D1 its diameter, no bars). Its head joint is checked on the
// 40.64 cm circle with no ties: a tube filled with concrete holds none
// inside, the tube confines the core and leaves no room for one. The
// card lists no hoop and no zone and draws the tube's two faces only, the
// schedule has no ring, so the bill weighs none, and the column line draws
// no hoop and no "nodo di testa" (before, a ring of Ø8 inside the tube on
// every document). The tube's outer size prints as the catalogue gives it:
// "40.64", not "41" (riferimenti/staffa_colonna_composta.py).
TEST(Computi, TuboRiempitoSenzaStaffeNelNodo)
{
    using namespace checkdata;
    esempio_test::TEsempioCalcolato e;
    int tipo = 0;
    CalcolaColonnaComposta(e, "computi_tubo_riempito", 40.64f, 0, tipo, {}, 0, "CHS 406.4x10", 124.5);
    ASSERT_TRUE(e.Riuscito);
    int composte = 0;
    TColonna::FileApri(false);
    for (int64_t i = 0; i < TColonna::FileSize(); ++i) {
        TColonna c;
        c.FileRead(i);
        if (c.Tipologia != tipo) continue;
        ++composte;
        EXPECT_TRUE(c.Mat_CA.SezComp);
        EXPECT_EQ(c.EsitoVerifica, EV_OK);
        // Its head joint on the circle, checked, with no ties: the tube
        // confines it (before, the check designed ties inside the tube).
        TNodoStru::FileApri(false);
        TNodoStru n;
        n.FileRead(e.Modello.GestioneNodi.getNodo(c.PNt, c.Nt).IndiceVer - 1);
        TNodoStru::FileChiudi();
        // Read by value: the record's fields are packed, and the checks
        // bind their arguments by reference.
        EXPECT_EQ(float{n.xy_width}, 40.64f);
        EXPECT_TRUE(n.Confinamento_Slu.Eseguita);
        EXPECT_FALSE(n.Confinato);
        EXPECT_EQ(int{n.Confinamento_Slu.Arm.fi}, 0);
        EXPECT_EQ(float{n.Confinamento_Slu.Arm.Inter}, 0.0f);
    }
    TColonna::FileChiudi();
    ASSERT_EQ(composte, 1);
    checks::CreaTabellePilastri(e.Modello);
    checks::CreaDistinteFerri(e.Modello, nullptr);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "computi";
    fs::create_directories(dir);
    const std::string sez = NomeLivelloDisegno(GDL_LIV_SEZIONI), staffe = NomeLivelloDisegno(GDL_LIV_STAFFE);
    const auto quote = [](const std::vector<vantor::DxfEntita>& en) {
        std::vector<std::string> t;
        for (const auto& q : en)
            if (q.tipo == vantor::DxfTipo::Quota) t.push_back(q.testo);
        return t;
    };

    // The card: no hoop, no zone; the outer face and the inner one (20.32 -
    // 1.0 cm) at 1:10; the diameter as the catalogue has it.
    int carte = 0;
    TTabPil::FileApri(false);
    const int64_t schede = TTabPil::FileSize();
    TTabPil::FileChiudi();
    for (int64_t k = 0; k < schede; ++k)
        if (const auto sc = drawings::CaricaSchedaTabPil(e.Modello, static_cast<int>(k)); sc.Forma == 'K') {
            ++carte;
            EXPECT_TRUE(sc.Tonda);
            EXPECT_TRUE(drawings::TipiStaffeTabPil(sc).empty());
            EXPECT_TRUE(drawings::ZoneStaffeTabPil(sc).empty());
            vantor::TDXFReaderD dxf;
            drawings::TContestoDisegno ctx;
            drawings::TGraficizzazioneEntita dis{ctx, drawings::TControlloDxf(dxf)};
            drawings::DisegnaSchedaTabPil(dis, sc);
            std::vector<double> r;
            for (const auto& en : dxf.Disegno().entita)
                if (en.tipo == vantor::DxfTipo::Cerchio && en.layer == sez) r.push_back(en.raggio);
            std::sort(r.begin(), r.end());
            ASSERT_EQ(r.size(), 4u);  // the two views
            EXPECT_NEAR(r[0], 1.932, 1e-5);
            EXPECT_NEAR(r[1], 1.932, 1e-5);
            EXPECT_NEAR(r[2], 2.032, 1e-5);
            EXPECT_NEAR(r[3], 2.032, 1e-5);
            EXPECT_EQ(quote(dxf.Disegno().entita), (std::vector<std::string>{"40.64", "40.64"}));
            ASSERT_TRUE(dxf.WriteDXF((dir / "scheda_tubo_riempito.dxf").string(), false, 4, 12));
            ControllaSchedaComposta(dir / "scheda_tubo_riempito.dxf");
        }
    EXPECT_EQ(carte, 1);

    // The schedule: no ring (the example's other columns are square), so
    // the bill weighs none.
    std::vector<TDistintaFerri> anelli;
    for (const auto& v : LeggiDistintaFerri())
        if (v.TipoFerro == TDF_StafColonna && v.Ferro.Nv == 19) anelli.push_back(v);
    EXPECT_TRUE(anelli.empty());
    EXPECT_EQ(checks::PesoDistintaFerri(anelli, TDF_StafColonna), 0.0);

    // The column line: the piece a filled tube, whose joint would hold rows
    // of ties were it not; no hoop drawn nor its length.
    int disegnate = 0;
    checks::TPilastrataDis linea;
    const auto en = PilastrataComposta(e.Modello, "pilastrata_tubo_riempito.dxf", disegnate, &linea);
    ASSERT_EQ(disegnate, 1);
    int tubi = 0;
    for (std::size_t i = 0; i < linea.Pil.size(); ++i) {
        auto p = linea.Pil[i];
        if (!p.Composta) continue;
        ++tubi;
        EXPECT_TRUE(p.TuboComposta);
        EXPECT_EQ(checks::RigheNodoColonnaComposta(p, linea.Nodi.at(i + 1)), 0);
        // A record of an earlier check holding Ø8/10 ties in that joint
        // gives none either.
        auto vecchio = linea.Nodi.at(i + 1);
        EXPECT_EQ(vecchio.DiamStaffeNodo, 0);
        vecchio.StaffeNodo = vecchio.Verificato = true;
        vecchio.DiamStaffeNodo = 8, vecchio.PassoStaffeNodo = 100;
        EXPECT_EQ(checks::RigheNodoColonnaComposta(p, vecchio), 0);
        p.TuboComposta = false;
        EXPECT_GT(checks::RigheNodoColonnaComposta(p, vecchio), 0);
    }
    EXPECT_EQ(tubi, 1);
    // (The line's concrete pieces above are square: a ring is the tube's.)
    EXPECT_EQ(std::count_if(en.begin(), en.end(),
                            [&](const vantor::DxfEntita& q) {
                                return q.tipo == vantor::DxfTipo::Cerchio && q.layer == staffe;
                            }),
              0);
    EXPECT_EQ(TestiUguali(en, "nodo di testa"), 0);
    const auto q = quote(en);
    EXPECT_EQ(std::count(q.begin(), q.end(), "40.64"), 1);
    fs::remove_all(fs::path(e.Base).parent_path());
}
