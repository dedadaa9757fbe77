// The steels a concrete member is checked, drawn and listed with: the
// storey's preference, else the section type's own bar steel; the stirrups
// without a steel of their own take the bars' one.
#include <gtest/gtest.h>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

namespace {

TEST(AcciaiSezioneCA, PreferenzaDelPianoAltrimentiAcciaioDellaSezione)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.AcciaioArm(2) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione s;
    s.Forma = 'R';
    s.NumMateriale = 1;
    s.NumMateriale2 = 2;
    s.D[1] = 30;
    s.D[2] = 60;
    const int tipo = m.AggiungiTipologia(s);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto salvate = pref.Piano[1];
    namespace pp = prefs::piano;
    struct TCaso {
        int lonTrave, staTrave, lonPil, staPil, piano;
        checks::TAcciaiSezioneCA trave, pilastro;
    } casi[] = {
        {3, 4, 5, 6, 1, {3, 4}, {5, 6}},       // the storey names both
        {0, 0, 0, 0, 1, {2, 2}, {2, 2}},       // none: the section's, for the stirrups too
        {0, 4, 5, 0, 1, {2, 4}, {5, 5}},       // one each
        {99, 0, 0, 0, 1, {2, 2}, {2, 2}},      // a number out of the materials' range
        {3, 4, 5, 6, 60, {2, 2}, {2, 2}},      // a storey the preferences do not hold
    };
    for (const auto& c : casi) {
        pref.Piano[1].b[pp::Tra_CA_Lon_Mat] = c.lonTrave;
        pref.Piano[1].b[pp::Tra_CA_Sta_Mat] = c.staTrave;
        pref.Piano[1].b[pp::Pil_CA_Lon_Mat] = c.lonPil;
        pref.Piano[1].b[pp::Pil_CA_Sta_Mat] = c.staPil;
        const auto t = checks::AcciaiSezioneCA(m, tipo, c.piano, false);
        const auto p = checks::AcciaiSezioneCA(m, tipo, c.piano, true);
        EXPECT_EQ(t.Barre, c.trave.Barre) << c.lonTrave << " " << c.piano;
        EXPECT_EQ(t.Staffe, c.trave.Staffe) << c.staTrave << " " << c.piano;
        EXPECT_EQ(p.Barre, c.pilastro.Barre) << c.lonPil << " " << c.piano;
        EXPECT_EQ(p.Staffe, c.pilastro.Staffe) << c.staPil << " " << c.piano;
    }
    // Neither the storey nor the section names a steel: none.
    pref.Piano[1].b[pp::Tra_CA_Lon_Mat] = 0;
    EXPECT_EQ(checks::AcciaiSezioneCA(m, 0, 1, false).Barre, 0);
    pref.Piano[1] = salvate;
}

} // namespace
