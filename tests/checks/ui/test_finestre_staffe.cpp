// Ties and stirrups edited in the result windows of RC spans and columns.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "checkdata/UStaffatureSezione.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UGeneraElementiVerifiche.h"
#include "checks/URisultatiElementi.h"
#include "checks/URisultatiElementi_Staffe.h"
#include "checks/UVerifiche.h"
#include "checks/esempio_calcolato.h"

namespace {

esempio_test::TEsempioCalcolato& EsempioStaffe()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = esempio_test::CalcolaEsempio("finestre_staffe");
        if (!e->Riuscito)
            return *e;
        checkdata::ImpostaNomeFileTmp(e->Base);
        checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
        checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        mv.NumThread = 2;
        mv.Esegui(false);
    }
    return *e;
}

} // namespace

TEST(FinestreStaffe, Sonda)
{
    auto& e = EsempioStaffe();
    ASSERT_TRUE(e.Riuscito);
    auto c = checks::LeggiCampataRisultati(e.Base, 0);
    checkdata::TCampata::FileChiudi();
    const auto& sez = e.Modello.EditorTipologie.Tipologia(c->Tipologia);
    std::printf("forma %c B %g H %g cop %g esito %d\n", (char)sez.Forma, sez.D[1], sez.D[2], c->Cop, c->EsitoVerifica);
    auto s = checks::StaffeCampataCA(*c);
    ASSERT_TRUE(s);
    std::printf("dia %d bracci %d zone %d passi %g %g %g lung %g %g %g\n", s->Diametro, s->Bracci, s->NumZone,
                s->Passi[0], s->Passi[1], s->Passi[2], s->Lunghezze[0], s->Lunghezze[1], s->Lunghezze[2]);
    const auto st = checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() + 21);
    for (int b = 0; b < s->NumZone; ++b) {
        float v[8];
        const int off[8] = {12, 28, 36, 53, 65, 178, 57, 61};
        for (int i = 0; i < 8; ++i)
            std::memcpy(&v[i], st.Sect[b].data() + off[i], 4);
        std::printf("zona %d V %g VRd %g S %g Asw %g T %g cot %g\n", b, v[0], v[1], v[2], v[3], v[4], v[5]);
    }
    const auto f = checks::FerriSezioneCampataCA(*c, 1);
    std::printf("copriferro asse %g diamInf %d diamSup %d\n", f.Copriferro, f.DiamInf, f.DiamSup);
    auto col = checks::LeggiColonnaRisultati(e.Base, 0);
    checkdata::TColonna::FileChiudi();
    auto sc = checks::StaffeColonnaCA(*col);
    ASSERT_TRUE(sc);
    std::printf("col dia %d bracci %d %d zone %d passi %g %g %g lung %g %g %g\n", sc->Diametro, sc->Bracci,
                sc->BracciY, sc->NumZone, sc->Passi[0], sc->Passi[1], sc->Passi[2], sc->Lunghezze[0],
                sc->Lunghezze[1], sc->Lunghezze[2]);
}
