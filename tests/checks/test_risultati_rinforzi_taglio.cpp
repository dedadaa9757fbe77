// The strengthened shear of a span and of a column in their result windows:
// what each strengthened end lays (layers, their thickness, strips and
// their count) read from the zone of the strengthening type its check took,
// and the plain check left with the blocks no strengthening covers ("Taglio
// non cons."). The rows carry the type's own figures, so the reference is
// the record the test writes: 2 plies of 0.48 mm in 6 strips 10 cm wide at
// the start, 1 ply of 1.20 mm in 4 strips 5 cm wide at the end.
#include <gtest/gtest.h>

#include <cstring>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "platform/nubrel/Inputmovra.h"

namespace test_risultati_rinforzi_taglio {

using namespace checks;
using F = checkdata::TAstaTaglio_Frp;
using C = checkdata::TAstaTaglio_Cam;

void FlRRT(uint8_t* p, std::size_t off, float v) { std::memcpy(p + off, &v, 4); }
void IntRRT(uint8_t* p, std::size_t off, int32_t v) { std::memcpy(p + off, &v, 4); }

std::string ValoreRRT(const TRisultatiElemento& r, const std::string& p)
{
    const int i = r.Percorso(p);
    return i >= 0 ? r.Righe[std::size_t(i)].Valore : "assente: " + p;
}

// A zone of a strengthening type: `n` strips `larghezza` cm wide of
// `strati` layers `spessore` mm thick.
void ZonaRRT(checkdata::TRinforzoAsta& r, std::size_t z, int32_t n, float larghezza, uint8_t strati, float spessore)
{
    r.B[z] = 1;
    FlRRT(r.B.data(), z + 1, 30);
    IntRRT(r.B.data(), z + 5, n);
    FlRRT(r.B.data(), z + 9, larghezza);
    r.B[z + 13] = strati;
    FlRRT(r.B.data(), z + 14, spessore);
}

// Three stirrup blocks Ø8/15, Sxy 1.3, 0.9, 1.1 in the plain check.
checkdata::TStaffature StaffeRRT(bool colonna)
{
    checkdata::TStaffature st;
    st.NumBlocchi = 3;
    st.Dia = 8;
    st.NumBracci = 2;
    st.NumBracciY = 2;
    st.CalcoloX = true;
    st.CalcoloZ = colonna;
    const float s[3] = {1.3f, 0.9f, 1.1f};
    for (std::size_t k = 0; k < 3; ++k) {
        auto& z = st.Sect[k];
        FlRRT(z.data(), 0, 150.0f);
        FlRRT(z.data(), 12, 110000.0f);
        FlRRT(z.data(), 53, 100.6f);
        FlRRT(z.data(), 36, s[k]);
        FlRRT(z.data(), 40, colonna ? s[k] : 0.0f);
    }
    return st;
}

void EstremoFrpRRT(uint8_t* p, float cs, int32_t rif)
{
    p[F::Eseguita] = 1;
    IntRRT(p, F::EstremoRif, rif);
    FlRRT(p, F::VrdfY, 9000.0f), FlRRT(p, F::VrdffY, 20000.0f), FlRRT(p, F::csY, cs);
}

// FRP strips at the span's two ends, or (`intera`) over the whole span;
// `fasce` strips, else a continuous wrap.
checkdata::TCampata CampataFrpRRT(bool intera)
{
    using T = checkdata::TCampataTaglioSLU;
    checkdata::TCampata c;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_OK;
    auto tg = c.Mat_CA.Taglio(0);
    tg.SetBool(T::Eseguita, true);
    StaffeRRT(false).Scrivi(tg.data() + T::Staffe);
    IntRRT(tg.data(), T::Frp_Id, 1);
    EstremoFrpRRT(tg.data() + T::Frp_Ei, 1.4f, 0);
    EstremoFrpRRT(tg.data() + T::Frp_Ef, 1.2f, 2);
    if (intera)
        EstremoFrpRRT(tg.data() + T::Frp_EMez, 1.25f, 1);
    return c;
}

checkdata::TRinforzoAsta TipoFrpRRT(bool intera, bool fasce)
{
    checkdata::TRinforzoAsta r;
    r.B[4] = fasce ? 1 : 0;
    if (intera) {
        ZonaRRT(r, 252, 6, 10, 2, 0.48f);
    } else {
        ZonaRRT(r, 8, 6, 10, 2, 0.48f);
        ZonaRRT(r, 130, 4, 5, 1, 1.2f);
    }
    return r;
}

// FRP strips at the ends: each end shows its own zone; the middle block,
// which no strip covers, stands alone under "Taglio non cons." with its
// own factor; the plain "Taglio" is gone.
TEST(RisultatiRinforziTaglio, CampataFrpAgliEstremi)
{
    TRinforziRisultati tipi;
    tipi.Tipi[1] = TipoFrpRRT(false, true);
    const auto r = RisultatiCampataCA(CampataFrpRRT(false), true, vantor::TNormativa::DM2018, true, tipi);
    struct Riga {
        const char* percorso;
        const char* valore;
    };
    for (const Riga& x : {Riga{"Slv/Taglio FRP/Blocco 1/Num. strati", "2"},
                          Riga{"Slv/Taglio FRP/Blocco 1/Spessore strato [mm]", "0.48"},
                          Riga{"Slv/Taglio FRP/Blocco 1/Larghezza fascia [cm]", "10.00"},
                          Riga{"Slv/Taglio FRP/Blocco 1/Num. fasce", "6"},
                          Riga{"Slv/Taglio FRP/Blocco 3/Num. strati", "1"},
                          Riga{"Slv/Taglio FRP/Blocco 3/Spessore strato [mm]", "1.20"},
                          Riga{"Slv/Taglio FRP/Blocco 3/Larghezza fascia [cm]", "5.00"},
                          Riga{"Slv/Taglio FRP/Blocco 3/Num. fasce", "4"},
                          Riga{"Slv/Taglio FRP/Esito", "1.20"},
                          Riga{"Slv/Taglio non cons./Blocco 2/Sxy", "0.90"},
                          Riga{"Slv/Taglio non cons./Blocco 2/DStaffe [cm]", "15"},
                          Riga{"Slv/Taglio non cons./Esito", "0.90"}}) {
        SCOPED_TRACE(x.percorso);
        EXPECT_EQ(ValoreRRT(r, x.percorso), x.valore);
    }
    EXPECT_LT(r.Percorso("Slv/Taglio"), 0);
    EXPECT_LT(r.Percorso("Slv/Taglio non cons./Blocco 1"), 0);
    EXPECT_LT(r.Percorso("Slv/Taglio non cons./Blocco 3"), 0);
    EXPECT_EQ(r.Righe[std::size_t(r.Percorso("Slv/Taglio non cons."))].Esito, 1);

    // The type no longer known: its rows say "-", never 0.
    const auto s = RisultatiCampataCA(CampataFrpRRT(false), true, vantor::TNormativa::DM2018, true);
    EXPECT_EQ(ValoreRRT(s, "Slv/Taglio FRP/Blocco 1/Num. strati"), "-");
    EXPECT_EQ(ValoreRRT(s, "Slv/Taglio FRP/Blocco 1/Spessore strato [mm]"), "-");
    EXPECT_EQ(ValoreRRT(s, "Slv/Taglio FRP/Blocco 3/Num. fasce"), "-");
    EXPECT_EQ(ValoreRRT(s, "Slv/Taglio non cons./Esito"), "0.90");
}

// A continuous wrap has no strips; strips over the whole span cover every
// block, so no plain group is left.
TEST(RisultatiRinforziTaglio, CampataFrpContinuaEIntera)
{
    TRinforziRisultati tipi;
    tipi.Tipi[1] = TipoFrpRRT(false, false);
    const auto r = RisultatiCampataCA(CampataFrpRRT(false), true, vantor::TNormativa::DM2018, true, tipi);
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio FRP/Blocco 1/Num. strati"), "2");
    EXPECT_LT(r.Percorso("Slv/Taglio FRP/Blocco 1/Larghezza fascia [cm]"), 0);
    EXPECT_LT(r.Percorso("Slv/Taglio FRP/Blocco 1/Num. fasce"), 0);

    tipi.Tipi[1] = TipoFrpRRT(true, true);
    const auto t = RisultatiCampataCA(CampataFrpRRT(true), true, vantor::TNormativa::DM2018, true, tipi);
    for (const char* b : {"Blocco 1", "Blocco 2", "Blocco 3"}) {
        SCOPED_TRACE(b);
        const std::string g = std::string("Slv/Taglio FRP/") + b;
        EXPECT_EQ(ValoreRRT(t, g + "/Num. strati"), "2");
        EXPECT_EQ(ValoreRRT(t, g + "/Num. fasce"), "6");
    }
    EXPECT_LT(t.Percorso("Slv/Taglio non cons."), 0);
    EXPECT_LT(t.Percorso("Slv/Taglio"), 0);
    EXPECT_EQ(ValoreRRT(t, "Slv/Taglio FRP/Esito"), "1.20");
}

// Straps at the start (5 of 4 cm × 1 mm, two windings) and end (4): the
// middle record refers to the start stretch, so block 2 shows its straps.
TEST(RisultatiRinforziTaglio, CampataCamTrattoDiRiferimento)
{
    using T = checkdata::TCampataTaglioSLU;
    checkdata::TCampata c;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_OK;
    auto tg = c.Mat_CA.Taglio(0);
    tg.SetBool(T::Eseguita, true);
    StaffeRRT(false).Scrivi(tg.data() + T::Staffe);
    IntRRT(tg.data(), T::Cam_Id, 2);
    for (const auto& [off, rif] : {std::pair<std::size_t, int32_t>{T::Cam_Ei, 0}, {T::Cam_EMez, 0}, {T::Cam_Ef, 1}}) {
        uint8_t* p = tg.data() + off;
        p[C::Eseguita] = 1;
        IntRRT(p, C::EstremoRif, rif);
        FlRRT(p, C::CS_Y, 2.29f);
    }
    checkdata::TRinforzoAsta a;
    a.B[1454] = 2;
    a.B[6] = 5;
    ZonaRRT(a, 17, 5, 4, 2, 1);
    ZonaRRT(a, 365, 4, 4, 2, 1);
    TRinforziRisultati tipi;
    tipi.Tipi[2] = a;
    const auto r = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true, tipi);
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Blocco 1/Num. fasce"), "5");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Blocco 2/Num. fasce"), "5");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Blocco 3/Num. fasce"), "4");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Blocco 3/Num. strati"), "2");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Blocco 3/Spessore strato [mm]"), "1.00");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Blocco 3/Larghezza fascia [cm]"), "4.00");
    EXPECT_LT(r.Percorso("Slv/Taglio non cons."), 0);

    // Moved to the end stretch (reference 1): the end's straps.
    IntRRT(tg.data() + T::Cam_EMez, C::EstremoRif, 1);
    const auto s = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true, tipi);
    EXPECT_EQ(ValoreRRT(s, "Slv/Taglio CAM/Blocco 2/Num. fasce"), "4");
}

// FRP strips at the start and steel straps at the end of one span, both
// checked: each strengthening shows its own outcome (the straps' failure
// is not hidden behind the FRP's pass), and only the middle block, which
// neither covers, stays under "Taglio non cons.".
TEST(RisultatiRinforziTaglio, CampataFrpECamEntrambiMostrati)
{
    using T = checkdata::TCampataTaglioSLU;
    checkdata::TCampata c;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_KO;
    auto tg = c.Mat_CA.Taglio(0);
    tg.SetBool(T::Eseguita, true);
    StaffeRRT(false).Scrivi(tg.data() + T::Staffe);
    IntRRT(tg.data(), T::Frp_Id, 1);
    EstremoFrpRRT(tg.data() + T::Frp_Ei, 1.4f, 0);
    IntRRT(tg.data(), T::Cam_Id, 2);
    uint8_t* p = tg.data() + T::Cam_Ef;
    p[C::Eseguita] = 1;
    IntRRT(p, C::EstremoRif, 1);
    FlRRT(p, C::CS_Y, 0.8f);
    TRinforziRisultati tipi;
    tipi.Tipi[1] = TipoFrpRRT(false, true);
    const auto r = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true, tipi);
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio FRP/Blocco 1/Sxy"), "1.40");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio FRP/Esito"), "1.40");
    EXPECT_EQ(r.Righe[std::size_t(r.Percorso("Slv/Taglio FRP"))].Esito, 0);
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Blocco 3/Sxy"), "0.80");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Esito"), "0.80");
    EXPECT_EQ(r.Righe[std::size_t(r.Percorso("Slv/Taglio CAM"))].Esito, 1);
    EXPECT_LT(r.Percorso("Slv/Taglio FRP/Blocco 3"), 0);
    EXPECT_LT(r.Percorso("Slv/Taglio CAM/Blocco 1"), 0);
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio non cons./Blocco 2/Sxy"), "0.90");
    EXPECT_LT(r.Percorso("Slv/Taglio non cons./Blocco 1"), 0);
    EXPECT_LT(r.Percorso("Slv/Taglio non cons./Blocco 3"), 0);
    EXPECT_LT(r.Percorso("Slv/Taglio"), 0);
    // The FRP group comes first, the straps after it.
    EXPECT_LT(r.Percorso("Slv/Taglio FRP"), r.Percorso("Slv/Taglio CAM"));
}

// Zoned straps (every block takes the whole-member straps): each block
// shows the share of the span its zone covers. Start zone 20 %, end zone
// 25 %: block 1 20.00, block 3 25.00, the middle block 100 - 20 - 25 =
// 55.00; without an end zone the last block lies in the middle zone
// (100 - 20 = 80.00). Unzoned straps show no share.
TEST(RisultatiRinforziTaglio, CampataCamQuotaDiZona)
{
    using T = checkdata::TCampataTaglioSLU;
    checkdata::TCampata c;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_OK;
    auto tg = c.Mat_CA.Taglio(0);
    tg.SetBool(T::Eseguita, true);
    StaffeRRT(false).Scrivi(tg.data() + T::Staffe);
    IntRRT(tg.data(), T::Cam_Id, 2);
    for (const auto& [off, rif] :
         {std::pair<std::size_t, int32_t>{T::Cam_Ei, 0}, {T::Cam_EMez, 255}, {T::Cam_Ef, 1}}) {
        uint8_t* p = tg.data() + off;
        p[C::Eseguita] = 1;
        IntRRT(p, C::EstremoRif, rif);
        FlRRT(p, C::CS_Y, 1.9f);
    }
    checkdata::TRinforzoAsta a;
    a.B[1454] = 2;
    a.B[6] = 5;
    a.B[12] = 1;
    ZonaRRT(a, 17, 5, 4, 2, 1);
    FlRRT(a.B.data(), 18, 20);
    ZonaRRT(a, 365, 4, 4, 2, 1);
    FlRRT(a.B.data(), 366, 25);
    ZonaRRT(a, 713, 12, 4, 1, 1.5f);
    TRinforziRisultati tipi;
    tipi.Tipi[2] = a;
    const auto r = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true, tipi);
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Blocco 1/Estensione zona [%]"), "20.00");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Blocco 2/Estensione zona [%]"), "55.00");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Blocco 3/Estensione zona [%]"), "25.00");
    // Every block lays the whole-member straps.
    for (const char* b : {"Blocco 1", "Blocco 2", "Blocco 3"}) {
        SCOPED_TRACE(b);
        EXPECT_EQ(ValoreRRT(r, std::string("Slv/Taglio CAM/") + b + "/Num. fasce"), "12");
        EXPECT_EQ(ValoreRRT(r, std::string("Slv/Taglio CAM/") + b + "/Spessore strato [mm]"), "1.50");
    }
    a.B[365] = 0;
    tipi.Tipi[2] = a;
    const auto s = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true, tipi);
    EXPECT_EQ(ValoreRRT(s, "Slv/Taglio CAM/Blocco 3/Estensione zona [%]"), "80.00");
    a.B[12] = 0;
    tipi.Tipi[2] = a;
    const auto u = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true, tipi);
    EXPECT_LT(u.Percorso("Slv/Taglio CAM/Blocco 1/Estensione zona [%]"), 0);
}

// A steel jacket over the whole column: head and foot the same battens,
// no fibre stress rows; the middle block under "Taglio non cons.".
TEST(RisultatiRinforziTaglio, ColonnaCamiciaIntera)
{
    using T = checkdata::TColonnaTaglioSLU;
    checkdata::TColonna k;
    k.Mater = checkdata::MatCA;
    k.EsitoVerifica = checkdata::EV_OK;
    auto tk = k.Mat_CA.Taglio(0);
    tk.SetBool(T::Eseguita, true);
    StaffeRRT(true).Scrivi(tk.data() + T::Staffe);
    IntRRT(tk.data(), T::Frp_Id, 1);
    tk.data()[T::Frp_Mater] = 1;
    for (std::size_t off : {T::Frp_Testa, T::Frp_Piede}) {
        uint8_t* p = tk.data() + off;
        p[F::Eseguita] = 1;
        FlRRT(p, F::VrdfY, 9000.0f), FlRRT(p, F::VrdfZ, 8000.0f), FlRRT(p, F::csY, 1.5f), FlRRT(p, F::csZ, 1.6f);
    }
    checkdata::TRinforzoAsta a;
    a.B[7] = 1; // over the whole column
    ZonaRRT(a, 252, 12, 5, 1, 6);
    TRinforziRisultati tipi;
    tipi.Tipi[1] = a;
    const auto r = RisultatiColonnaCA(k, true, vantor::TNormativa::DM2018, true, tipi);
    for (const char* e : {"Testa", "Piede"}) {
        SCOPED_TRACE(e);
        const std::string g = std::string("Slv/Taglio Cons./") + e;
        EXPECT_EQ(ValoreRRT(r, g + "/Vrdfy [daN]"), "9000.00");
        EXPECT_EQ(ValoreRRT(r, g + "/Vrdfz [daN]"), "8000.00");
        EXPECT_LT(r.Percorso(g + "/ffedY [MPa]"), 0);
        EXPECT_EQ(ValoreRRT(r, g + "/Num. strati"), "1");
        EXPECT_EQ(ValoreRRT(r, g + "/Spessore strato [mm]"), "6.00");
        EXPECT_EQ(ValoreRRT(r, g + "/Larghezza fascia [cm]"), "5.00");
        EXPECT_EQ(ValoreRRT(r, g + "/Num. fasce"), "12");
    }
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio Cons./Esito"), "1.50");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio non cons./Blocco 2/Sxy"), "0.90");
    EXPECT_LT(r.Percorso("Slv/Taglio non cons./Blocco 1"), 0);
    EXPECT_LT(r.Percorso("Slv/Taglio non cons./Blocco 3"), 0);
}

// A column wrapped at its head and strapped at its foot, both checked:
// "Taglio Cons." shows the head (passed), "Taglio CAM" the foot (failed),
// and only the middle block stays under "Taglio non cons.".
TEST(RisultatiRinforziTaglio, ColonnaFrpECamEntrambiMostrati)
{
    using T = checkdata::TColonnaTaglioSLU;
    checkdata::TColonna k;
    k.Mater = checkdata::MatCA;
    k.EsitoVerifica = checkdata::EV_KO;
    auto tk = k.Mat_CA.Taglio(0);
    tk.SetBool(T::Eseguita, true);
    StaffeRRT(true).Scrivi(tk.data() + T::Staffe);
    IntRRT(tk.data(), T::Frp_Id, 1);
    uint8_t* testa = tk.data() + T::Frp_Testa;
    testa[F::Eseguita] = 1;
    FlRRT(testa, F::VrdfY, 9000.0f), FlRRT(testa, F::csY, 1.5f), FlRRT(testa, F::csZ, 1.6f);
    IntRRT(tk.data(), T::Cam_Id, 2);
    uint8_t* piede = tk.data() + T::Cam_Piede;
    piede[C::Eseguita] = 1;
    FlRRT(piede, C::CS_Y, 0.7f), FlRRT(piede, C::CS_Z, 1.2f);
    piede[C::codeY] = 1;
    const auto r = RisultatiColonnaCA(k, true, vantor::TNormativa::DM2018, true);
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio Cons./Testa/Sxy"), "1.50");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio Cons./Esito"), "1.50");
    EXPECT_EQ(r.Righe[std::size_t(r.Percorso("Slv/Taglio Cons."))].Esito, 0);
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Piede/Sxy"), "0.70");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio CAM/Esito"), "0.70");
    EXPECT_EQ(r.Righe[std::size_t(r.Percorso("Slv/Taglio CAM"))].Esito, 1);
    EXPECT_LT(r.Percorso("Slv/Taglio Cons./Piede"), 0);
    EXPECT_LT(r.Percorso("Slv/Taglio CAM/Testa"), 0);
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio non cons./Blocco 2/Sxy"), "0.90");
    EXPECT_LT(r.Percorso("Slv/Taglio non cons./Blocco 1"), 0);
    EXPECT_LT(r.Percorso("Slv/Taglio non cons./Blocco 3"), 0);
}

// The types come from the model by the numbers the shear blocks keep; a
// number the model does not have is left out.
TEST(RisultatiRinforziTaglio, TipiDalModello)
{
    nubrel::TInputMovra m;
    nubrel::TRecordFrp rec;
    rec.Byte.Set<uint8_t>(4, 1);
    rec.Byte.Set<uint8_t>(130, 1);
    rec.Byte.Set<int32_t>(135, 4);
    m.GestioneFrp.Dati().push_back(rec);
    checkdata::TCampata c = CampataFrpRRT(false);
    const auto t = RinforziTaglioCampataModello(m, c);
    ASSERT_EQ(t.Tipi.size(), 1u);
    ASSERT_TRUE(t.Tipi.count(1));
    EXPECT_EQ(t.Tipi.at(1).Intero(135), 4);
    const auto r = RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true, t);
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio FRP/Blocco 3/Num. fasce"), "4");
    EXPECT_EQ(ValoreRRT(r, "Slv/Taglio FRP/Blocco 1/Num. strati"), "-"); // no start zone

    IntRRT(c.Mat_CA.Taglio(0).data(), checkdata::TCampataTaglioSLU::Frp_Id, 7);
    EXPECT_TRUE(RinforziTaglioCampataModello(m, c).Tipi.empty());
}

} // namespace test_risultati_rinforzi_taglio
