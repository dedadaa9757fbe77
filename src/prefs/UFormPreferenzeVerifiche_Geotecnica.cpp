// The geotechnics page: bearing capacity, settlements, sliding and
// overturning. Much of the bearing-capacity group is shown for information
// and kept disabled, so leaving the page stores its neutral values; sliding
// and overturning are offered only on shallow foundations alone.
#include <algorithm>

#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

// Caption that Aggiorna gives ComboBox5 under NTC 2018, in place of the plain "Approccio".
constexpr const char* TestoApproccioNtc2018 =
    "Approccio (la NTC 2018 non ammette l'Approccio 1 per le fondazioni: si usa l'Approccio 2)";

// The constructor builds two sheets and ties the controls to the preferences. VisualizzaDati then
// corrects what depends on the design code, the verification method and the foundations. Two
// methods set the enabled states: Aggiorna for bearing capacity and settlements, AttivaEquilibrio
// for sliding and overturning. Both read the ticks, so they must follow any change to them. The
// calculation method and, under NTC 2018, the approach are written back by LeggeDati itself.
class TFormPreferenzeVerifiche_Geotecnica : public TPagina {
public:
    explicit TFormPreferenzeVerifiche_Geotecnica(const TContestoModello& c) : TPagina(TTipoPagina::TP_Geotecnica, c)
    {
        Foglio("Terreno", "Verifiche terreno di fondazione");
        Foglio("Equilibrio", "Scorrimento e ribaltamento");
        const std::string f = "Terreno", e = "Equilibrio";
        Spunta("CheckBox69", f, "Esegui le verifiche");
        LegaCampo("CheckBox69", CAMPO(Varie.Esegui_Verifica_capacita_portante));
        Spunta("CheckBox67", f, "Calcola portanza da stratigrafia");
        LegaCampo("CheckBox67", CAMPO(Varie.Calc_Port_Da_Strat));
        // Created without choices and not tied to a field: the list depends on the design code, so
        // VisualizzaDati fills it and LeggeDati stores the index.
        Lista("ComboBox2", f, "Metodo calcolo", {});
        Spunta("CheckBox11", f, "Fondazioni miste 6.4.3.3 NTC 2018(ɣR=2.3)");
        LegaCampo("CheckBox11", CAMPO(Varie.Fondazioni_miste_6_4_3_3), true);
        Spunta("CheckBox15", f, "Considera effetto inerziale nella fondazione (Paolucci-Pecker)");
        LegaCampo("CheckBox15", CAMPO(Varie.ConsideraEffettoInerzialeFondazione), true);
        Spunta("CheckBox16", f, "Considera effetto cinematico nel sottosuolo (Maugeri-Cascone)");
        LegaCampo("CheckBox16", CAMPO(Varie.ConsideraEffettoCinematicoSottosuolo), true);
        Lista("ComboBox5", f, "Approccio", {"Usa Approccio 1", "Usa Approccio 2"});
        // Index 0 is approach 1 and index 1 is approach 2, which matches the flag's false and
        // true.
        LegaIndice("ComboBox5", CAMPO(Varie.Esegui_Solo_Approccio_2));
        // Common form of the eight limit pressures: from 0.01 up, with zero refused. The local c
        // hides the constructor's parameter of the same name.
        auto q = [&](const char* n, const char* cap) {
            TControllo& c = Numero(n, f, cap, 0.01, 1000000, false, "daN/cm²");
            c.zeroAmmesso = false;
        };
        q("EE_SLV_A1_LT", "qlimd - Lungo termine SLV A1");
        q("EE_SLV_A2_LT", "qlimd - Lungo termine SLV A2");
        q("EE_SLD_A1_LT", "qlimd - Lungo termine SLD A1");
        q("EE_SLD_A2_LT", "qlimd - Lungo termine SLD A2");
        Spunta("CheckBox9", f, "qlimd - Breve termine");
        LegaCampo("CheckBox9", CAMPO(Varie.Esegui_Verifica_Port_Bt), true);
        q("EE_SLV_A1_BT", "qlimd - Breve termine SLV A1");
        q("EE_SLV_A2_BT", "qlimd - Breve termine SLV A2");
        q("EE_SLD_A1_BT", "qlimd - Breve termine SLD A1");
        q("EE_SLD_A2_BT", "qlimd - Breve termine SLD A2");
        LegaCampo("EE_SLV_A1_LT", CAMPO(Varie.qlimd_Slv_lt_A1));
        LegaCampo("EE_SLV_A2_LT", CAMPO(Varie.qlimd_Slv_lt_A2));
        LegaCampo("EE_SLD_A1_LT", CAMPO(Varie.qlimd_Sld_lt_A1));
        LegaCampo("EE_SLD_A2_LT", CAMPO(Varie.qlimd_Sld_lt_A2));
        LegaCampo("EE_SLV_A1_BT", CAMPO(Varie.qlimd_Slv_bt_A1));
        LegaCampo("EE_SLV_A2_BT", CAMPO(Varie.qlimd_Slv_bt_A2));
        LegaCampo("EE_SLD_A1_BT", CAMPO(Varie.qlimd_Sld_bt_A1));
        LegaCampo("EE_SLD_A2_BT", CAMPO(Varie.qlimd_Sld_bt_A2));
        Spunta("CheckBox10", f, "SLD").hint = "Solo per fondazioni superficiali";
        LegaCampo("CheckBox10", CAMPO(Varie.Esegui_Verifica_capacita_portante_Sld), true);
        Spunta("CheckBox7", f, "Esegui verifica cedimenti");
        LegaCampo("CheckBox7", CAMPO(Varie.Esegui_Verifica_cedimenti), true);
        Numero("EditEx4", f, "Tempo calcolo cedimenti", 1, 250, true, "anni");
        LegaCampo("EditEx4", CAMPO(Varie.AnniCedimenti));
        // The limit is entered in thousandths: 3 stands for 3 per mille, a ratio of 0.003.
        Numero("EditEx5", f, "Cedimento differenziale limite", 1, 250, true, "‰");
        LegaCampo("EditEx5", CAMPO(Varie.LimCedimentiMillesimi));
        Numero("EditEx24", f, "Cedimento assoluto limite SLD", 1, 250, true, "mm");
        LegaCampo("EditEx24", CAMPO(Varie.CedimLimSLD));
        // Together with the next four boxes this selects the combinations for settlements. All
        // five are created here, and VisualizzaDati decides which of them are visible.
        Spunta("CheckBox1", f, "Rara").hint = "Combinazioni:";
        LegaCampo("CheckBox1", CAMPO(Varie.Cedimenti_Rara), true);
        Spunta("CheckBox2", f, "Frequente").hint = "Combinazioni:";
        LegaCampo("CheckBox2", CAMPO(Varie.Cedimenti_Freq), true);
        Spunta("CheckBox3", f, "Quasi permanente").hint = "Combinazioni:";
        LegaCampo("CheckBox3", CAMPO(Varie.Cedimenti_Perm), true);
        Spunta("CheckBox_SLD", f, "SLD").hint = "Solo per fondazioni superficiali";
        LegaCampo("CheckBox_SLD", CAMPO(Varie.Cedimenti_SLD), true);
        Spunta("CheckBox4", f, "TA").hint = "Combinazioni:";
        LegaCampo("CheckBox4", CAMPO(Varie.Cedimenti_TA), true);

        Spunta("CheckBox5", e, "Esegui le verifiche").hint = "Verifiche scorrimento";
        LegaCampo("CheckBox5", CAMPO(Varie.Scorrimento_Esegui), true);
        Numero("EditEx1", e, "Delta (attrito)", 0, 100, false, "°");
        LegaCampo("EditEx1", CAMPO(Varie.Scorrimento_Delta));
        Numero("EditEx6", e, "Aderenza drenata", 0, 100, false, "daN/cm²");
        LegaCampo("EditEx6", CAMPO(Varie.Scorrimento_AderDren));
        Numero("EditEx7", e, "Aderenza non drenata", 0, 100, false, "daN/cm²");
        LegaCampo("EditEx7", CAMPO(Varie.Scorrimento_AderNoDren));
        Spunta("CheckBox8", e, "Breve termine");
        LegaCampo("CheckBox8", CAMPO(Varie.Scorrimento_Bt));
        Numero("EditEx8", e, "ɣG1 (scorrimento)", 0, 10, false);
        LegaCampo("EditEx8", CAMPO(Varie.Scorrimento_GammaG1));
        Numero("EditEx9", e, "ɣG2 (scorrimento)", 0, 10, false);
        LegaCampo("EditEx9", CAMPO(Varie.Scorrimento_GammaG2));
        Numero("EditEx10", e, "ɣQ (scorrimento)", 0, 10, false);
        LegaCampo("EditEx10", CAMPO(Varie.Scorrimento_GammaQ));
        // The accepted range is 0 to 1, so one half is entered as 0.5 and not as 50.
        Numero("EditEx11", e, "Spinta passiva (scorrimento)", 0, 1, false);
        LegaCampo("EditEx11", CAMPO(Varie.Scorrimento_SpintaPass));
        Spunta("CheckBox6", e, "Esegui le verifiche").hint = "Verifiche ribaltamento";
        LegaCampo("CheckBox6", CAMPO(Varie.Ribaltamento_Esegui), true);
        Numero("EditEx12", e, "ɣG1 (ribaltamento)", 0, 10, false);
        LegaCampo("EditEx12", CAMPO(Varie.Ribaltamento_GammaG1));
        Numero("EditEx13", e, "ɣG2 (ribaltamento)", 0, 10, false);
        LegaCampo("EditEx13", CAMPO(Varie.Ribaltamento_GammaG2));
        Numero("EditEx14", e, "ɣQ (ribaltamento)", 0, 10, false);
        LegaCampo("EditEx14", CAMPO(Varie.Ribaltamento_GammaQ));
        Numero("EditEx15", e, "Spinta passiva (ribaltamento)", 0, 1, false);
        LegaCampo("EditEx15", CAMPO(Varie.Ribaltamento_SpintaPass));
        // Creates the two coordinates of one overturning point. Negative values are accepted, as
        // the point may lie on either side of the origin.
        auto punto = [&](const char* nx, const char* ny, const char* cap) {
            Numero(nx, e, std::string(cap) + " ascissa", -10000000, 10000000, false, "cm");
            Numero(ny, e, std::string(cap) + " quota", -10000000, 10000000, false, "cm");
        };
        punto("EditEx16", "EditEx17", "X+");
        punto("EditEx18", "EditEx19", "X-");
        // The numbering is not in sequence for Y: Y+ uses controls 21 and 22, Y- uses 20 and 23.
        // The ties to Ribaltamento_SismaYpos and Ribaltamento_SismaYneg follow the same pairs and
        // must change together with them.
        punto("EditEx21", "EditEx22", "Y+");
        punto("EditEx20", "EditEx23", "Y-");
        LegaCampo("EditEx16", CAMPO(Varie.Ribaltamento_SismaXpos.X));
        LegaCampo("EditEx17", CAMPO(Varie.Ribaltamento_SismaXpos.Y));
        LegaCampo("EditEx18", CAMPO(Varie.Ribaltamento_SismaXneg.X));
        LegaCampo("EditEx19", CAMPO(Varie.Ribaltamento_SismaXneg.Y));
        LegaCampo("EditEx21", CAMPO(Varie.Ribaltamento_SismaYpos.X));
        LegaCampo("EditEx22", CAMPO(Varie.Ribaltamento_SismaYpos.Y));
        LegaCampo("EditEx20", CAMPO(Varie.Ribaltamento_SismaYneg.X));
        LegaCampo("EditEx23", CAMPO(Varie.Ribaltamento_SismaYneg.Y));
    }

    void SettaContext() override { SetHelp(135); }

    // The order of the steps matters: the method list and the stored approach come first, then the
    // base class, then the refresh through Click, and last the states that the refresh would
    // otherwise overwrite.
    void VisualizzaDati(TPreferenzeVerifiche& p) override
    {
        const auto& m = c_.Modello;
        TControllo& metodo = C("ComboBox2");
        // Rebuilt at each display, so the Eurocode entry cannot be appended twice. The position in
        // the list is the stored value: these nine are 0 to 8, and the Eurocode method is 9. A new
        // entry in the middle would change the meaning of stored preferences.
        metodo.voci = {"Terzaghi", "Meyerhof", "Vesic", "Brinch Hansen", "NSPT", "Qc(Schmertmann)", "Qc(Terzaghi)",
                       "Roccia (Terzaghi)", "Roccia (Stagg-Zienkiewic)"};
        if (Cod() == vantor::TNormativa::Eurocodici)
            metodo.voci.push_back("Eurocodice 7(App. D)");
        else if (p.Varie.Metodo_verifica_capacita_portante == 9)
            p.Varie.Metodo_verifica_capacita_portante = 3; // Brinch Hansen
        const uint8_t mt = p.Varie.Metodo_verifica_capacita_portante;
        // Kept before the refresh, because Aggiorna chooses the index of ComboBox5 from it and
        // LeggeDati may put it back.
        approccioMemorizzato_ = static_cast<bool>(p.Varie.Esegui_Solo_Approccio_2);
        C("CheckBox67").abilitato = false;
        TPagina::VisualizzaDati(p);
        // A stored number beyond the list selects nothing: with nine entries, 8 picks the last and
        // 12 gives -1, which LeggeDati would then store as 0.
        metodo.indice = mt < metodo.voci.size() ? mt : -1;
        // Runs the same path as a user's click, so the box for bearing capacity from stratigraphy,
        // the Aggiorna group and the equilibrium fields agree with the loaded tick.
        Click("CheckBox69");

        const bool m0 = m.MetodoVerifica == 0;
        C("CheckBox1").caption = Cod() == vantor::TNormativa::Eurocodici ? "Carat." : "Rara";
        // With MetodoVerifica equal to 1 only CheckBox4 (TA) remains visible. With 0, CheckBox2,
        // CheckBox3 and CheckBox_SLD are shown, joined by CheckBox1 unless the code is Norm2.
        C("CheckBox1").visibile = !(Cod() == vantor::TNormativa::Norm2 || m.MetodoVerifica == 1);
        Mostra({"CheckBox2", "CheckBox3", "CheckBox_SLD"}, m0);
        C("CheckBox4").visibile = m.MetodoVerifica == 1;
        const bool port = C("CheckBox69").spunta;
        // Aggiorna has just disabled these five boxes, so they are enabled again here, after the
        // Click. A box must be visible and the bearing-capacity checks must be on.
        for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox_SLD", "CheckBox4"})
            C(n).abilitato = C(n).visibile && port;
        // The five ticks are set again from the preferences, so they show the stored choice
        // whatever the steps above did to the controls.
        C("CheckBox1").spunta = p.Varie.Cedimenti_Rara;
        C("CheckBox2").spunta = p.Varie.Cedimenti_Freq;
        C("CheckBox3").spunta = p.Varie.Cedimenti_Perm;
        C("CheckBox_SLD").spunta = p.Varie.Cedimenti_SLD;
        C("CheckBox4").spunta = p.Varie.Cedimenti_TA;
        C("EditEx24").abilitato = C("CheckBox_SLD").spunta;

        // Computed from the model by SoloFondazioniSuperficiali: one pile plinth, or one
        // restrained node without a plinth, is enough to make it false.
        const bool sup = c_.SoloFondazioniSuperficiali;
        Abilita({"CheckBox5", "CheckBox6"}, sup);
        // The tick is removed as well as the box disabled, because AttivaEquilibrio looks at the
        // tick alone and would otherwise leave the sliding fields open.
        C("CheckBox5").spunta = p.Varie.Scorrimento_Esegui && sup;
        C("CheckBox6").spunta = p.Varie.Ribaltamento_Esegui && sup;
        // Needed again because the two ticks may have changed since the Click above.
        AttivaEquilibrio();
    }

    void LeggeDati(TPreferenzeVerifiche& p) override
    {
        // Comes first, so that the assignments below have the last word on the two fields they
        // set.
        TPagina::LeggeDati(p);
        // NTC 2018 shows approach 2, the only one it admits for the
        // foundations, and keeps the stored choice, which a model of NTC
        // 2008 still takes.
        if (Cod() == vantor::TNormativa::DM2018)
            p.Varie.Esegui_Solo_Approccio_2 = approccioMemorizzato_;
        // No selection (-1) becomes 0, Terzaghi, since the field is unsigned and a cast of -1
        // would give 255.
        p.Varie.Metodo_verifica_capacita_portante = static_cast<uint8_t>(std::max(0, C("ComboBox2").indice));
    }

protected:
    // Called for a control the user operates and also directly by VisualizzaDati. The branches
    // cover only the controls that affect the first sheet.
    void Click(const std::string& nome) override
    {
        if (nome == "CheckBox69") {
            // Only this branch changes the state of CheckBox67; Aggiorna leaves it alone.
            C("CheckBox67").abilitato = C("CheckBox69").spunta;
            Aggiorna();
        } else if (nome == "CheckBox67" || nome == "CheckBox7" || nome == "CheckBox9" || nome == "CheckBox10" ||
                   nome == "ComboBox2" || nome == "ComboBox5") {
            Aggiorna();
        } else if (nome == "CheckBox_SLD") {
            C("EditEx24").abilitato = C("CheckBox_SLD").spunta;
        }
        // Runs for every control, which is why CheckBox5, CheckBox6 and CheckBox8 need no branch
        // of their own.
        AttivaEquilibrio();
    }

private:
    // The approach choice as read by the latest VisualizzaDati. That method must run before
    // LeggeDati, or under NTC 2018 the initial false would be stored.
    bool approccioMemorizzato_ = false;
    // The refresh of the bearing-capacity group.
    void Aggiorna()
    {
        // Disabled whatever the ticks say: these controls only display their values.
        Abilita({"ComboBox2", "CheckBox11", "CheckBox15", "CheckBox16", "ComboBox5"}, false);
        // The choice is shown, never made here: NTC 2018 runs approach 2
        // whatever was stored; under the other codes the stored choice is
        // shown and written back as it was, since the checks take it.
        C("ComboBox5").indice = Cod() == vantor::TNormativa::DM2018 || approccioMemorizzato_ ? 1 : 0;
        // The caption goes with the index set just above: a stored approach 1 shows as index 0
        // under NTC 2008, but as index 1 with the longer caption under NTC 2018.
        C("ComboBox5").caption = Cod() == vantor::TNormativa::DM2018 ? TestoApproccioNtc2018 : "Approccio";
        Abilita({"CheckBox9", "EE_SLV_A1_LT", "EE_SLV_A2_LT", "EE_SLV_A1_BT", "EE_SLV_A2_BT", "CheckBox10",
                 "EE_SLD_A1_LT", "EE_SLD_A2_LT", "EE_SLD_A1_BT", "EE_SLD_A2_BT"},
                false);
        Abilita({"CheckBox7", "EditEx4"}, false);
        const bool port = C("CheckBox69").spunta;
        // CheckBox7 cannot be changed here, but its tick still counts: the differential limit
        // opens only if settlements and the bearing-capacity checks are both on.
        C("EditEx5").abilitato = port && C("CheckBox7").spunta;
        // Adds a third condition to the two of EditEx5, the SLD combination.
        C("EditEx24").abilitato = C("EditEx5").abilitato && C("CheckBox_SLD").spunta;
        // VisualizzaDati enables the visible ones again after its call to Click, so this line must
        // not be moved behind that step.
        Abilita({"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox_SLD", "CheckBox4"}, false);
    }

    // Goes by the ticks and not by whether the boxes are enabled, so a caller that rules out a
    // check has to clear its tick first.
    void AttivaEquilibrio()
    {
        const bool sc = C("CheckBox5").spunta;
        Abilita({"EditEx1", "EditEx6", "CheckBox8", "EditEx8", "EditEx9", "EditEx10", "EditEx11"}, sc);
        // Undrained adhesion needs two ticks, sliding and short term; with sliding alone the field
        // stays closed.
        C("EditEx7").abilitato = sc && C("CheckBox8").spunta;
        // Overturning has no inner condition: its four factors and the eight coordinates open and
        // close together.
        const bool ri = C("CheckBox6").spunta;
        Abilita({"EditEx12", "EditEx13", "EditEx14", "EditEx15", "EditEx16", "EditEx17", "EditEx18", "EditEx19",
                 "EditEx20", "EditEx21", "EditEx22", "EditEx23"},
                ri);
    }
};

} // namespace

// The only way to create this page from outside, as its class is local to this source.
std::unique_ptr<TFramePrefVer> CreaPaginaGeotecnica(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_Geotecnica>(c);
}

} // namespace prefs
