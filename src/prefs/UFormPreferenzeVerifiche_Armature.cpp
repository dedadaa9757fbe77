// The reinforcement page: commercial bar length, diameter extension, custom
// anchorage of beam bars, beam-line splitting, joint options and the joint
// stirrup diameters per storey.
#include <algorithm>

#include "prefs/UCampiPiano.h"
#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

// The constructor creates the controls and ties most of them to fields of the preferences.
// RG_Lunghezza has no such tie: VisualizzaDati and LeggeDati carry it by hand, because its value
// also depends on whether it is enabled. AttivaEdit derives the enabled states from the ticks and
// indices, so it has to run again after those are changed in code.
class TFormPreferenzeVerifiche_Armature : public TPagina {
public:
    explicit TFormPreferenzeVerifiche_Armature(const TContestoModello& c) : TPagina(TTipoPagina::TP_Armature, c)
    {
        Foglio("Armature", "Armature");
        const std::string f = "Armature";
        Numero("EditEx1", f, "Lunghezza commerciale barre", 0, 1000000, true, "cm");
        LegaCampo("EditEx1", CAMPO(LungCommFer));
        Spunta("CB_EstRicMaxDiam", f, "Ignora il diametro massimo inserito se non sufficiente").hint =
            "Il calcolo delle armature viene effettuato ponendo come diametro massimo il 32 mm";
        LegaCampo("CB_EstRicMaxDiam", CAMPO(EstensMaxDiam));
        Spunta("CB_Travi_Pers_Ancor", f, "Personalizza ancoraggi");
        LegaCampo("CB_Travi_Pers_Ancor", CAMPO(Varie.PersAncor_Attiva), true);
        Radio("RG_Normativa", f, "Ancoraggi", {"Secondo NTC", "Secondo Eurocodici"});
        // Any stored value other than 0 shows as the second choice and is written back as 1; a
        // stored 2, for example, becomes 1.
        LegaGenerico(
            "RG_Normativa", [](const TPreferenzeVerifiche& p) { return p.Varie.PersAncor_TipoNormativa == 0 ? 0.0 : 1.0; },
            [](TPreferenzeVerifiche& p, double v) { p.Varie.PersAncor_TipoNormativa = v == 0 ? 0 : 1; });
        Radio("RG_Lunghezza", f, "Lunghezza d'ancoraggio",
              {"Lunghezza d'ancoraggio in funzione della resistenza dei materiali",
               "Lunghezza d'ancoraggio in funzione del diametro"});
        Numero("EditEx2", f, "L=", 1, 200, true, "Ø");
        LegaCampo("EditEx2", CAMPO(Varie.PersAncor_NumDiam));
        Spunta("CheckBox1", f, "Arm. superiori ancorate in mezzeria (inferiori per quelle di fondazione)");
        LegaCampo("CheckBox1", CAMPO(Varie.PersAncor_FerSupInMezzeria), true);
        Spunta("CheckBox2", f, "Arm. inferiori ancorate in mezzeria (superiori per quelle di fondazione)");
        LegaCampo("CheckBox2", CAMPO(Varie.PersAncor_FerInfInMezzeria), true);
        Spunta("CheckBox3", f, "Doppia piegatura armature superiori");
        LegaCampo("CheckBox3", CAMPO(Varie.PersAncor_FerSupDoppiaPiega), true);
        Spunta("CheckBox4", f, "Doppia piegatura armature inferiori");
        LegaCampo("CheckBox4", CAMPO(Varie.PersAncor_FerInfDoppiaPiega), true);
        Spunta("CheckBox5", f, "Ancoraggio a partire da 6Ø dalla faccia del pilastro");
        LegaCampo("CheckBox5", CAMPO(Varie.PersAncor_6fiFacciaPil), true);
        Numero("EditEx6", f, "Spezza travata se Delta Y è maggiore di", 1, 100000, false, "cm").zeroAmmesso = false;
        LegaCampo("EditEx6", CAMPO(TelSpezzaSeDyMax));
        Spunta("CB_Vis_Aste_Acc", f, "Visualizza aste in acciaio");
        LegaCampo("CB_Vis_Aste_Acc", CAMPO(Graficizza_Aste_Acciaio));
        Spunta("CheckBox6", f, "Elabora armature dei nodi di fondazione");
        LegaCampo("CheckBox6", CAMPO(Varie.VerificaNodiPiede), true);
        Spunta("CheckBox7", f, "Controlla armatura travi passanti (§5.6.2.2 - EC8/Parte 1 - §7.4.6.2.1 - NTC 2018)");
        LegaCampo("CheckBox7", CAMPO(VerDiamTravi), true);
        Spunta("CheckBox8", f, "Applica Circolare 7/2019");
        LegaCampo("CheckBox8", CAMPO(VerNodoUsaCirc_7_2019), true);
        // The two columns edit bytes 4526 and 4527 of the storey block, the joint stirrups,
        // although the control is named after Pil_CA; the column stirrup diameters are bytes 425
        // and 428.
        Griglia(Gr("SG_Pil_CA_Staffe", f, 1,
                   {Col("Ø min", MinDiam, 40, TTipoCella::Lista, piano::Nodo_CA_Sta_Fi_Min, Numeri(6, 20, 2)),
                    Col("Ø max", MaxDiam, 40, TTipoCella::Lista, piano::Nodo_CA_Sta_Fi_Max, Numeri(6, 20, 2))}));
    }

    void SettaContext() override { SetHelp(136); }

    void VisualizzaDati(TPreferenzeVerifiche& p) override
    {
        // Set before AttivaEdit runs, since that method treats a disabled box as not ticked.
        C("CB_Travi_Pers_Ancor").abilitato = Cod56();
        TPagina::VisualizzaDati(p);
        // First pass: settles whether RG_Lunghezza and the five check boxes are enabled, which the
        // next steps read.
        AttivaEdit();
        // The material-based length (index 0) is shown only if it is both stored and available;
        // otherwise the page falls back to index 1, the length in diameters.
        C("RG_Lunghezza").indice = (p.Varie.PersAncor_CalcDaMateriali && C("RG_Lunghezza").abilitato) ? 0 : 1;
        // An option that does not apply is shown without its tick, whatever the preferences hold.
        for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
            if (!C(n).abilitato)
                C(n).spunta = false;
        // Second pass: EditEx2 depends on the index of RG_Lunghezza, which was set only after the
        // first pass.
        AttivaEdit();
    }

    void LeggeDati(TPreferenzeVerifiche& p) override
    {
        TPagina::LeggeDati(p);
        // A disabled group stores false, so choosing the Eurocode anchorage drops the
        // material-based length, and the page next opens on the length in diameters.
        p.Varie.PersAncor_CalcDaMateriali = C("RG_Lunghezza").indice == 0 && C("RG_Lunghezza").abilitato;
        // Runs after the base class so that this value is the one that stays: an entry of 0 is
        // stored as 1 cm, while 50 stays 50.
        p.TelSpezzaSeDyMax = static_cast<float>(std::max(C("EditEx6").valore, 1.0));
    }

    // Detailed anchorage options belong to the NTC rules only.
    void AttivaEdit() override
    {
        // The tick can remain while the box is disabled, so both are tested.
        const bool pers = C("CB_Travi_Pers_Ancor").spunta && C("CB_Travi_Pers_Ancor").abilitato;
        C("RG_Normativa").abilitato = pers;
        const bool ntc = pers && C("RG_Normativa").indice == 0;
        Abilita({"RG_Lunghezza", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"}, ntc);
        // The number of diameters has a meaning only when the length is set by diameter, index 1.
        C("EditEx2").abilitato = ntc && C("RG_Lunghezza").indice == 1;
    }
};

} // namespace

// The page class is local to this source, so callers create it here and handle it through
// TFramePrefVer.
std::unique_ptr<TFramePrefVer> CreaPaginaArmature(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_Armature>(c);
}

} // namespace prefs
