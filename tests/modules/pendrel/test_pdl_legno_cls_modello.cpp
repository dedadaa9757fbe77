// A timber-concrete floor as the model holds it: the floor type's timbers,
// planking and connectors saved in the model file and read back, the strip
// checked through the check road by the floor module, its stored entry read
// back with the γ-method figures of riferimenti/solaio_legno_cls.py
// ("strada"); a file written before the floor type knew these data reads
// them as not given and leaves the floor not checked, with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/pendrel/Pdl_LegnoCls.h"
#include "modules/pendrel/pdl_Modulo.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/MappaImmagine.h"

using namespace pendrel;

namespace {

constexpr const char* NomeTipo = "Legno-cls prova";

// Beams 12 cm wide at 60 cm, 31 cm deep with a 5 cm slab on 20 mm planking,
// the beams 24 cm as drawn; Ø16 connectors every 120 mm at the ends (40 mm
// across), 60 mm in the concrete and 100 mm in the timber, one to a row; the beams GL24h
// (material 1), the planking C24 (material 2), the slab C25/30.
nubrel::TTipoSolaio TipoLegnoCls()
{
    nubrel::TTipoSolaio t;
    t.Numero = 1;
    t.Solaio.Nome = NomeTipo;
    t.Solaio.Tipo = 13;
    t.Solaio.Spessore = 31;
    t.Solaio.SpessoreSoletta = 5;
    t.Solaio.Interasse = 60;
    t.Solaio.LarghezzaTravetto = 12;
    t.Solaio.PesoProprio = 200;
    t.Solaio.NumMatCls = 1;
    t.Solaio.NumMatAcc = 1;
    t.Disegno.AltezzaTravettoLegno = 24;
    auto& w = t.LegnoCls;
    w.NumLegnoTravi = 1;
    w.NumLegnoTavolato = 2;
    w.SpessoreTavolato = 20;
    w.InterasseConnTrasv = 40;
    w.InterasseConnLong = 120;
    w.DiamConnettori = 16;
    w.LunghezzaCls = 60;
    w.LunghezzaLegno = 100;
    w.NumFile = 1;
    return t;
}

void Modello(nubrel::TInputMovra& m)
{
    m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio = {TipoLegnoCls()};
    m.EditorMateriali.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
    auto& travi = m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    travi.Nome = "GL24h";
    travi.fk = 240;
    travi.E = 115000;
    travi.PesoSpecifico = 420;
    travi.Usato = true;
    auto& tavolato = m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 2);
    tavolato.Nome = "C24";
    tavolato.fk = 240;
    tavolato.E = 110000;
    tavolato.PesoSpecifico = 420;
    tavolato.Usato = true;
}

// One span of 500 cm between supports of no width.
nubrel::TSolaiATrCont Campata()
{
    nubrel::TSolaiATrCont s;
    s.NumAppoggi = 2;
    for (int i = 1; i <= 2; ++i) {
        auto& a = s.Appoggi[i];
        a.X = 500.0f * static_cast<float>(i - 1);
        a.Z = 300;
        a.G1Sx = a.G1Dx = 200;
        a.G2Sx = a.G2Dx = 100;
        a.QSx = a.QDx = 200;
    }
    s.TipoSolaio = 1;
    s.Piano = 1;
    return s;
}

class LegnoClsModello : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(MOVRA_TEST_TMP) / "pendrel" / info->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        checkdata::ImpostaNomeFileTmp(dir_ / "Archivio.mvr");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The model written and read back as a new one.
    void SalvaERiapri(nubrel::TInputMovra& m, nubrel::TInputMovra& letto, bool versioneVecchia = false)
    {
        const auto base = dir_ / "Modello";
        m.SalvaFile(base);
        if (versioneVecchia)
            ComeVersione3(base.string() + ".Modello");
        bool convertita = false;
        int esito = -1;
        ASSERT_TRUE(letto.ApriFile(base, false, convertita, esito)) << letto.MessaggioApertura();
        ASSERT_EQ(esito, 0) << letto.MessaggioApertura();
    }

    // The floor type's entry as a program of the earlier data version wrote
    // it: version byte 3, and whatever bytes beyond what it knew.
    static void ComeVersione3(const std::string& file)
    {
        std::vector<char> b;
        {
            std::ifstream in(file, std::ios::binary);
            b.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::string nome = std::string(1, static_cast<char>(std::char_traits<char>::length(NomeTipo))) + NomeTipo;
        const auto it = std::search(b.begin(), b.end(), nome.begin(), nome.end());
        ASSERT_NE(it, b.end());
        const auto inizio = static_cast<std::size_t>(it - b.begin()) - 8; // the typology is 8 bytes in
        ASSERT_EQ(static_cast<uint8_t>(b[inizio + 448]), nubrel::TTipoSolaio::VersioneDatiCorrente);
        b[inizio + 448] = 3;
        for (std::size_t i = 604; i < 631; ++i)
            b[inizio + i] = static_cast<char>(0x5A);
        std::ofstream(file, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
    }

    // The strip checked by the floor module through the check road, the
    // stored entry read back.
    checkdata::TSolaioMemorizzato Verifica(const nubrel::TInputMovra& m, checkdata::TSolaiTraveContinua& stc,
                                           std::string* legni = nullptr, TGRUFO_Solaio* solaio = nullptr)
    {
        stc.Piano = 1;
        stc.NumSchema = 1;
        stc.NumMaterSolaio = 1;
        stc.TipoSolaio = 13;
        TModuloPendrel modulo;
        const checkdata::TPreferenzeVerifiche pref;
        const auto cartella = dir_ / "solaio";
        std::filesystem::create_directories(cartella);
        checkdata::CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, m, pref, Campata(), false, modulo,
                                                      cartella);
        checkdata::TSolaioMemorizzato dati;
        auto letto = modulo.CreaModello();
        stc.get_Risultati_Pendrel(*letto, dati);
        if (legni)
            if (const auto* p = dynamic_cast<const Tpdl_class*>(letto.get())) {
                *legni = p->MatLegno().Nome() + " / " + p->MatTavolato().Nome();
                if (solaio)
                    *solaio = p->Solaio();
            }
        return dati;
    }

    std::filesystem::path dir_;
};

} // namespace

// Every field of the timber-concrete data in its place of the floor-type
// entry (version 4, from byte 604) and back; an entry of version 3 reads
// them as not given whatever its bytes hold, the rest as it was.
TEST(LegnoClsTipoSolaio, RecordEVersione)
{
    auto t = TipoLegnoCls();
    t.LegnoCls = {3, 4, 22.5f, 80, 130, 14, 55, 95, 2};
    auto img = vantor2::ImmagineDi(t);
    EXPECT_EQ(img.data()[448], 4);
    EXPECT_EQ(img.data()[604], 3);
    EXPECT_EQ(img.data()[605], 4);
    const float attesi[] = {22.5f, 80, 130, 14, 55, 95};
    for (std::size_t i = 0; i < 6; ++i) {
        float f = 0;
        std::memcpy(&f, img.data() + 606 + 4 * i, 4);
        EXPECT_FLOAT_EQ(f, attesi[i]) << i;
    }
    EXPECT_EQ(img.data()[630], 2);
    EXPECT_TRUE(vantor2::DaImmagine<nubrel::TTipoSolaio>(img) == t);
    img.data()[448] = 3;
    const auto v = vantor2::DaImmagine<nubrel::TTipoSolaio>(img);
    EXPECT_TRUE(v.LegnoCls == nubrel::TLegnoClsSolaioDati{});
    EXPECT_EQ(v.LegnoCls.NumFile, 1);
    EXPECT_FLOAT_EQ(v.Disegno.AltezzaTravettoLegno, 24);
    EXPECT_EQ(v.VersioneDati, nubrel::TTipoSolaio::VersioneDatiCorrente);
    EXPECT_EQ(vantor2::VerificaLayout<nubrel::TTipoSolaio>(), "");
}

// Saved, reopened and checked: the module gets the beams' timber (the
// catalogue's GL24h, ρmean 420), the planking's, the planking and the
// connectors from the floor type; the check runs and its figures are the
// script's "strada" ones (Kser 2·420^1.5·16/23, s_ef from 120 mm).
TEST_F(LegnoClsModello, SalvatoRiapertoEVerificato)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    Modello(*m);
    auto pl = std::make_unique<nubrel::TInputMovra>();
    auto& letto = *pl;
    SalvaERiapri(*m, letto);
    ASSERT_EQ(letto.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.size(), 1u);
    EXPECT_TRUE(letto.DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].LegnoCls == TipoLegnoCls().LegnoCls);

    checkdata::TSolaiTraveContinua stc;
    std::string legni;
    TGRUFO_Solaio sez;
    const auto dati = Verifica(letto, stc, &legni, &sez);
    // Checked, and passed: 3 kN/m in service on the strip, under the 5 kN/m
    // of the script's first case, whose factors all exceed 1.
    EXPECT_EQ(stc.EsitoVerifica, checkdata::EV_OK) << dati.Messaggio;
    EXPECT_EQ(legni, "GL24h / C24");
    EXPECT_FLOAT_EQ(sez.AltezzaNervatura(), 240);
    EXPECT_FLOAT_EQ(sez.SpessoreLamiera(), 20);
    EXPECT_EQ(sez.InterasseConnTrasv(), 40);
    EXPECT_EQ(sez.InterasseConnLong(), 120);
    EXPECT_EQ(sez.DiamConnettori(), 16);
    EXPECT_EQ(sez.DatiConnettori1(), 60);
    EXPECT_EQ(sez.DatiConnettori2(), 100);
    EXPECT_EQ(sez.NumFileConnettori(), 1);
    const auto t0 = LeggiRisultatiLegnoCls(dati.Output, false);
    EXPECT_NEAR(t0.Kser, 11975.57, 0.01);
    ASSERT_EQ(t0.Elementi.size(), 1u);
    const auto& e = t0.Elementi[0];
    EXPECT_NEAR(e.Gamma1, 0.12494, 5e-5);
    EXPECT_NEAR(e.a1, 121.66, 5e-3);
    EXPECT_NEAR(e.EJeff / 1e12, 4.1548, 5e-4);
    EXPECT_NEAR(e.EJeff / e.EJefSer, 0.8649, 5e-4);
}

// A file written before the floor type kept these data: read back with the
// connectors and timbers not given, the floor stays not checked (never
// passed) and its stored entry says what is missing.
TEST_F(LegnoClsModello, FileVecchioNonVerificato)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    Modello(*m);
    auto pl = std::make_unique<nubrel::TInputMovra>();
    auto& letto = *pl;
    SalvaERiapri(*m, letto, true);
    const auto& t = letto.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.at(0);
    EXPECT_TRUE(t.LegnoCls == nubrel::TLegnoClsSolaioDati{});
    EXPECT_FLOAT_EQ(t.Disegno.AltezzaTravettoLegno, 24);
    checkdata::TSolaiTraveContinua stc;
    const auto dati = Verifica(letto, stc);
    EXPECT_EQ(stc.EsitoVerifica, checkdata::EV_None);
    EXPECT_NE(dati.Messaggio.find("Solaio composto legno-calcestruzzo: dati mancanti (interasse dei connettori, "
                                  "diametro dei connettori, lunghezza infissa dei connettori, resistenze del legno)."),
              std::string::npos)
        << dati.Messaggio;
}
