// The column page: bar limits per storey, ultimate and serviceability options
// of concrete columns, steel columns, seismic isolators, composite columns.
#include "prefs/UCampiPiano.h"
#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

// The constructor builds the sheets and binds their controls to the fields of the preference
// record. VisualizzaDati then adapts the page to the design code and the model and has the base
// class process the record, while AttivaEdit keeps the edits in step with the ticks that govern
// them. Controls are looked up by their string name throughout, so a renamed control must be
// renamed in all of these methods.
class TFormPreferenzeVerifiche_Pilastro : public TPagina {
public:
    explicit TFormPreferenzeVerifiche_Pilastro(const TContestoModello& c) : TPagina(TTipoPagina::TP_Pilastri, c)
    {
        Foglio("TS_Pilastri_CA_Arm_Long", "C.A. - Armatura longitudinale");
        Foglio("TS_Pilastri_CA_Arm_Tras", "C.A. - Armatura trasversale (staffe)");
        Foglio("TS_Pilastri_CA_Slu", "C.A. - SLU");
        Foglio("TS_Pilastri_CA_Sle", "C.A. - SLE");
        Foglio("TS_Acciaio", "Acciaio");
        Foglio("TS_Iso", "Isolatori sismici");
        Foglio("TS_CompAccCls", "Composti Acciaio+Cls");

        const auto T = TTipoCella::Lista;
        // The 1 after the sheet name is the first storey of the grid; the raft page passes 0 there
        // because rafts also exist at storey 0. The diameter lists run in steps of 2, so
        // Numeri(10, 32, 2) offers 10, 12, 14 and so on up to 32.
        Griglia(Gr("SG_Pil_CA_Long", "TS_Pilastri_CA_Arm_Long", 1,
                   {Col("Ø min", MinDiam, 50, T, piano::Pil_CA_Lon_Fi_Min, Numeri(10, 32, 2)),
                    Col("Ø max", MaxDiam, 50, T, piano::Pil_CA_Lon_Fi_Max, Numeri(10, 32, 2)),
                    Col("Max Inter", "Interasse massimo tra ferri [cm]", 60, TTipoCella::Intero, piano::Pil_CA_Lon_Int_Max),
                    Col("Materiale", "Tipologia materiale acciaio", 120, TTipoCella::Materiale, piano::Pil_CA_Lon_Mat)}));
        // VisualizzaDati hides two of these columns by their position, so adding or moving a
        // column here means adjusting the indices used there.
        Griglia(Gr("SG_Pil_CA_Staffe", "TS_Pilastri_CA_Arm_Tras", 1,
                   {Col("Dist. min", "Distanza minima prevista [cm]", 50, TTipoCella::Intero, piano::Pil_CA_Sta_Dist_Min),
                    Col("Dist. max", "Distanza massima prevista [cm]", 50, TTipoCella::Intero, piano::Pil_CA_Sta_Dist_Max),
                    Col("Passo Iter", "Incremento del Passo di iterazione delle staffe [mm]", 60, T, piano::Pil_CA_Sta_Inc,
                        Numeri(1, 20)),
                    Col("Ø min", MinDiam, 40, T, piano::Pil_CA_Sta_Fi_Min, Numeri(6, 20, 2)),
                    Col("Ø max", MaxDiam, 40, T, piano::Pil_CA_Sta_Fi_Max, Numeri(6, 20, 2)),
                    Col("Materiale", "Tipologia materiale acciaio", 120, TTipoCella::Materiale, piano::Pil_CA_Sta_Mat),
                    Col("Dist. Bra", "Distanza massima bracci [cm]", 50, TTipoCella::Intero, piano::Pil_CA_Sta_Dist_Bra)}));

        const std::string u = "TS_Pilastri_CA_Slu";
        Radio("RG_Sezioni", u, "Sezioni da verificare", {"Tutte", "Testa e Piede", "Testa, Piede e Mezzeria"});
        // What is bound is the position of the chosen button, not its text, so the order of the
        // three captions is part of the stored format: 0 all sections, 1 head and foot, 2 head,
        // foot and midspan.
        LegaIndice("RG_Sezioni", CAMPO(Slu.PilasCA.VerifSoloTestaPiede));
        Spunta("CheckBox43", u, "Verifica tutti i pilastri a torsione");
        LegaCampo("CheckBox43", CAMPO(Slu.PilasCA.EseguiVerificaTorsione));
        Spunta("CheckBox63", u, "Verifica a flessione composta retta per sezione rettangolare");
        // This option and CheckBox65 use a different binding from their neighbours because their
        // availability depends on the design code: VisualizzaDati sets abilitato for both from the
        // checkdata functions.
        LegaSoloSalvataggioAbilitato("CheckBox63", CAMPO(Slu.PilasCA.EseguiFlessCompRetta));
        // The percentage can be edited only while PercRiduzioneMomentiAttiva() holds, which
        // AttivaEdit evaluates again on each call.
        Numero("EditEx41", u, "Percentuale di riduzione dei momenti resistenti", 0, 30, true, "[%]");
        LegaCampo("EditEx41", CAMPO(Slu.PilasCA.PercRirMomRes));
        Spunta("CheckBox65", u, "Esegui verifica Taglio-Torsione").hint =
            "Attiva solo in presenza di verifica a torsione anche sul singolo elemento";
        LegaSoloSalvataggioAbilitato("CheckBox65", CAMPO(Slu.PilasCA.EseguiVerificaTaglioTorsione));
        Spunta("CheckBox15", u, "Considera taglio di calcolo massimo da spettro elastico");
        LegaCampo("CheckBox15", CAMPO(Slu.PilasCA.LimitaTaglioSpEl));
        Spunta("CheckBox67", u, "Considera le resistenze nella fusione dei blocchi delle staffe con passo uguale");
        LegaCampo("CheckBox67", CAMPO(Slu.PilasCA.FondiBlocchiConsideraResistenze));
        Numero("EditEx1", u, "Cot(θ) min", 0, 30, false);
        LegaCampo("EditEx1", CAMPO(Slu.PilasCA.CotTetaMin));
        Numero("EditEx2", u, "Cot(θ) max", 0, 30, false);
        LegaCampo("EditEx2", CAMPO(Slu.PilasCA.CotTetaMax));
        Numero("EditEx7", u, "Passo massimo legature", 0, 30, false, "cm");
        LegaCampo("EditEx7", CAMPO(Slu.PilasCA.PassoMaxLeg));
        Spunta("CheckBox61", u, "Applica raffittimento staffe agli estremi");
        LegaCampo("CheckBox61", CAMPO(Slu.PilasCA.StrND_ApplicaRaffStaffeEstr), true);
        Numero("EditEx29", u, "Passo massimo", 0, 30, false, "[cm]").decimali = 0;
        LegaCampo("EditEx29", CAMPO(Slu.PilasCA.StrND_PassoMaxStaffeEstr));

        const std::string sle = "TS_Pilastri_CA_Sle";
        RigaSle(sle, CAMPO(Sle.PilasCA.Rara), "CheckBox10", "EditEx14", "EditEx15", "", "", "CheckBox5", "EditEx5",
                "Caratteristica");
        RigaSle(sle, CAMPO(Sle.PilasCA.Freq), "CheckBox13", "EditEx18", "EditEx19", "", "", "CheckBox6", "EditEx3",
                "Frequente");
        // The numbers follow a pattern shared with the raft and plinth pages: 2 goes with a
        // crack-width edit, 1 with a pair of stress coefficients; the last number is 1 for the
        // Frequente row and 2 for the Quasi permanente row.
        PulsanteFessura("SpeedButton1", sle, 2, 1, "EditEx3");
        RigaSle(sle, CAMPO(Sle.PilasCA.Perm), "CheckBox16", "EditEx22", "EditEx23", "", "", "CheckBox7", "EditEx4",
                "Quasi permanente");
        PulsanteFessura("SpeedButton2", sle, 2, 2, "EditEx4");

        const std::string a = "TS_Acciaio";
        Spunta("CheckBox2", a, "Caratteristiche").hint = "Effettua verifiche di Resistenza SLE per :";
        Spunta("CheckBox3", a, "Frequente").hint = "Effettua verifiche di Resistenza SLE per :";
        Spunta("CheckBox4", a, "Quasi permanente").hint = "Effettua verifiche di Resistenza SLE per :";
        LegaCampo("CheckBox2", CAMPO(Sle.PilasME.Rara.TensioniEse));
        LegaCampo("CheckBox3", CAMPO(Sle.PilasME.Freq.TensioniEse));
        LegaCampo("CheckBox4", CAMPO(Sle.PilasME.Perm.TensioniEse));
        Spunta("CheckBox8", a, "Direzione Y (A.P.I.)");
        LegaCampo("CheckBox8", CAMPO(Slu.PilasMe.Imperf_Dir_Y));
        Spunta("CheckBox9", a, "Direzione Z (A.P.I.)");
        LegaCampo("CheckBox9", CAMPO(Slu.PilasMe.Imperf_Dir_Z));
        Spunta("CheckBox11", a, "Verifica i pilastri a resistenza");
        LegaCampo("CheckBox11", CAMPO(Slu.PilasMe.Imperf_Ver_Res));
        Spunta("CheckBox12", a, "Verifica i pilastri a stabilità");
        LegaCampo("CheckBox12", CAMPO(Slu.PilasMe.Imperf_Ver_Sta));
        // The field holds the denominator of the eccentricity, not a length: with 300 a column of
        // 600 cm gets 600 / 300 = 2 cm. A larger number therefore means a smaller imperfection,
        // and the minimum of 1 keeps zero out of the division.
        Numero("EditEx6", a, "Eccentricità L/", 1, 10000, true);
        LegaCampo("EditEx6", CAMPO(Slu.PilasMe.Imperf_Ecc_Den));
        Spunta("CheckBox27", a, "Verifiche instabilità presso-flessionale (NTC 4.2.4.1.3.3 - UNI EN 1993-1-1:2005)");
        LegaCampo("CheckBox27", CAMPO(Slu.PilasMe.Ver_Stab_Pres_Fles));
        Spunta("CheckBox46", a, "Verifiche di resistenza elastiche");
        LegaCampo("CheckBox46", CAMPO(Slu.PilasMe.Ver_Res_Ela));
        Spunta("ChBx_RES_UsaEC3_6_41", a, "Usa EC3-1-1 6.2.9.1 formula 6.41 per tubolari circolari/rettangolari");
        LegaCampo("ChBx_RES_UsaEC3_6_41", CAMPO(Slu.PilasMe.UsaEC3_6_41), true);

        const std::string i = "TS_Iso";
        Spunta("CheckBox62", i, "Esegui verifiche avanzate da ordinanza 3274");
        LegaCampo("CheckBox62", CAMPO(Slu.IsolatoreSismico.EseguiVerifica3274));
        // The caption is left for VisualizzaDati, which composes it from the storey numbers found
        // in the record and in the context.
        Spunta("CheckBox1", i, "");
        LegaCampo("CheckBox1", CAMPO(Slu.IsolatoreSismico.ConsSovrastruZona4), true);
        Spunta("CB_Iso_Ampl20", i, "Amplifica spostamenti SLC del 20%");
        LegaCampo("CB_Iso_Ampl20", CAMPO(Slu.IsolatoreSismico.AmplificaSpost20));
        Numero("EditEx_CoeffSicNsism", i, "Coefficiente di sicurezza in condizioni sismiche", 1, 30, false).valore = 1.5;
        LegaCampo("EditEx_CoeffSicNsism", CAMPO(Slu.IsolatoreSismico.CoefSicNsism));
        Numero("EditEx_CoeffSicNEse", i, "Coefficiente di sicurezza in esercizio", 1, 30, false).valore = 1.5;
        LegaCampo("EditEx_CoeffSicNEse", CAMPO(Slu.IsolatoreSismico.CoefSicNEse));
        Spunta("CB_TrazMaxAuto", i, "Calcolo automatico trazione massima ");
        LegaCampo("CB_TrazMaxAuto", CAMPO(Slu.IsolatoreSismico.TrazMaxAuto));
        // The user value matters only when the automatic calculation is off; AttivaEdit locks this
        // edit while CB_TrazMaxAuto is ticked.
        Numero("EditEx_TrazMaxUtente", i, "Trazione massima sull'isolatore", 0, 30, false, "[daN]");
        LegaCampo("EditEx_TrazMaxUtente", CAMPO(Slu.IsolatoreSismico.ValUtenteTraz));

        const std::string k = "TS_CompAccCls";
        Spunta("CheckBox14", k, "Taglio affidato alla sola parte in acciaio");
        LegaCampo("CheckBox14", CAMPO(Slu.PilCompAccCls.TagSoloAcc));
        Lista("ComboBox3", k, "Numero minimo barre", Numeri(4, 30));
        // The bar count is bound through the number shown in the chosen item rather than its
        // position. The item "4" is the first of the list, yet it stands for 4 and not for 0, so
        // the list can be extended without changing the meaning of stored values.
        LegaVoceNumero("ComboBox3", CAMPO(Slu.PilCompAccCls.NumMinBarre));
        Lista("ComboBox4", k, "Diametro minimo barre", Numeri(6, 32, 2));
        LegaVoceNumero("ComboBox4", CAMPO(Slu.PilCompAccCls.DiaMinBarre));
        Lista("ComboBox1", k, "Numero massimo barre", Numeri(4, 30));
        LegaVoceNumero("ComboBox1", CAMPO(Slu.PilCompAccCls.NumMaxBarre));
        Lista("ComboBox2", k, "Diametro massimo barre", Numeri(6, 32, 2));
        LegaVoceNumero("ComboBox2", CAMPO(Slu.PilCompAccCls.DiaMaxBarre));
        Numero("EditEx_FiTComp", k, "Coefficiente di viscosità φt (0: effetti a lungo termine non considerati)", 0,
               10, false);
        LegaCampo("EditEx_FiTComp", CAMPO(Slu.PilCompAccCls.FiT));
    }

    void SettaContext() override
    {
        // Maps the sheets to their help contexts. The keys must match the names given to Foglio in
        // the constructor.
        static const std::pair<const char*, int> h[] = {
            {"TS_Pilastri_CA_Arm_Long", 107}, {"TS_Pilastri_CA_Arm_Tras", 109}, {"TS_Pilastri_CA_Slu", 110},
            {"TS_Pilastri_CA_Sle", 111},      {"TS_Acciaio", 112},              {"TS_Iso", 113}};
        // Stays 0 when the active sheet has no entry in the table; with TS_Iso active the loop
        // leaves 113.
        int ctx = 0;
        for (const auto& [f, n] : h)
            if (FoglioAttivo(f))
                ctx = n;
        SetHelp(ctx);
    }

    // Tells whether the reduction of the resisting moments can be edited. CheckBox63 must be both
    // ticked and enabled, and the model must fit the code: Norm0 and Norm2 ask for ClasseDuttilita
    // 2, whatever the verification method, while Norm1 asks for MetodoVerifica 0, whatever the
    // ductility class. Under Norm0 with class 1 the result is false even with the box ticked. As
    // it reads abilitato, it gives a meaningful answer only after VisualizzaDati has set that
    // flag.
    bool PercRiduzioneMomentiAttiva() const
    {
        const auto& m = c_.Modello;
        const TControllo& cb = C("CheckBox63");
        return cb.spunta && cb.abilitato &&
               (((Cod() == vantor::TNormativa::Norm0 || Cod() == vantor::TNormativa::Norm2) && m.ClasseDuttilita == 2) || (Cod() == vantor::TNormativa::Norm1 && m.MetodoVerifica == 0));
    }

    // Works in two halves around the base call. Before it come the visibility, captions and
    // enabled flags that follow from code and model; after it come the corrections to control
    // values, which would be lost if the base call filled the controls later. AttivaEdit closes
    // the method because it depends on the final ticks.
    void VisualizzaDati(TPreferenzeVerifiche& p) override
    {
        const auto& m = c_.Modello;
        // The serviceability and steel sheets are offered only with MetodoVerifica 0.
        F("TS_Pilastri_CA_Sle").visibile = m.MetodoVerifica == 0;
        F("TS_Acciaio").visibile = m.MetodoVerifica == 0;
        F("TS_Pilastri_CA_Slu").caption = (Cod56() && m.MetodoVerifica == 0) ? "C.A. - SLV" : "C.A. - SLU";
        // These two boxes are the characteristic-combination stress checks, one for concrete and
        // one for steel columns, so they are switched together.
        Abilita({"CheckBox10", "CheckBox2"}, Cod() == vantor::TNormativa::Eurocodici || Cod56());
        Mostra({"EditEx14", "EditEx15", "EditEx18", "EditEx19", "EditEx22", "EditEx23"}, Cod() != vantor::TNormativa::Eurocodici);
        Abilita({"CheckBox5", "CheckBox13"}, !Cod56());
        Mostra({"SpeedButton1", "SpeedButton2"}, Cod56());
        for (const char* g : {"SG_Pil_CA_Staffe"}) {
            // Columns are addressed by index, and the two bounds are hidden rather than disabled
            // when the code has no use for them.
            G(g).colonne[4].visibile = Cod() == vantor::TNormativa::Eurocodici || Cod56();
            G(g).colonne[6].visibile = Cod() == vantor::TNormativa::Eurocodici || Cod56();
        }
        C("CheckBox65").abilitato = checkdata::NormativaConTaglioTorsione(Cod());
        C("CheckBox63").abilitato = checkdata::NormativaConFlessioneRetta(Cod());
        // Highest isolated storey; 0 means that there is none, and the option to design the
        // storeys above without ductility rules is then disabled.
        const uint8_t iso = p.Slu.IsolatoreSismico.PianoMaxIso;
        C("CheckBox1").abilitato = iso != 0;
        // With PianoMaxIso 2 and 8 storeys the text reads "dal piano 2 al piano 8". std::to_string
        // takes the uint8_t as an integer, so digits appear and not a character.
        C("CheckBox1").caption = "Progetta la struttura dal piano " + std::to_string(iso) + " al piano " +
                                 std::to_string(c_.NumPiani) + " senza regole di duttilità \n" +
                                 "(si consiglia di abbinare ad \"Ignora gerarchia\")";
        Abilita({"EditEx1", "EditEx2"}, Cod56());
        C("CheckBox61").abilitato = Cod() == vantor::TNormativa::DM2018 && m.ClasseDuttilita == 4;
        C("ChBx_RES_UsaEC3_6_41").abilitato = Cod() == vantor::TNormativa::Eurocodici;
        C("CB_TrazMaxAuto").abilitato = !c_.IsolatoriFP;
        TPagina::VisualizzaDati(p);
        // A tick that came from the record is cleared when the current code does not offer the
        // option. The test must follow the base call, and it must precede AttivaEdit, which reads
        // this tick for EditEx41.
        if (!C("CheckBox63").abilitato)
            C("CheckBox63").spunta = false;
        F("TS_Pilastri_CA_Slu").visibile = true;
        // The group "Verifica di duttilità" exists under code 6 only.
        C("EditEx7").visibile = Cod() == vantor::TNormativa::DM2018;
        // Outside the Cod56() codes both cotangents are shown as 1, a fixed strut inclination of
        // 45 degrees. The edits were disabled above, so the user cannot move them away from it.
        if (!Cod56()) {
            C("EditEx1").valore = 1;
            C("EditEx2").valore = 1;
        }
        // With IsolatoriFP the maximum tension is forced to 0 and cannot be computed
        // automatically. Clearing the tick alone would normally unlock the user edit, so
        // AttivaEdit tests IsolatoriFP as well.
        if (c_.IsolatoriFP) {
            C("CB_TrazMaxAuto").spunta = false;
            C("EditEx_TrazMaxUtente").valore = 0;
        }
        AttivaEdit();
    }

    // Derives the enabled state of the edits from the current ticks and the code. It changes no
    // values, so it can be called after every click and any number of times.
    void AttivaEdit() override
    {
        auto on = [&](const char* cb) { return C(cb).spunta; };
        // Two conditions are needed here: the check must be ticked and the code must be one of the
        // Cod56() group. Under other codes the coefficients may be visible and still locked.
        Abilita({"EditEx14", "EditEx15"}, on("CheckBox10") && Cod56());
        Abilita({"EditEx5"}, on("CheckBox5"));
        Abilita({"EditEx18", "EditEx19"}, on("CheckBox13") && Cod56());
        // The edit and its button are enabled together; whether the button is visible is a
        // separate matter, decided by the code in VisualizzaDati.
        Abilita({"EditEx3", "SpeedButton1"}, on("CheckBox6"));
        Abilita({"EditEx22", "EditEx23"}, on("CheckBox16") && Cod56());
        Abilita({"EditEx4", "SpeedButton2"}, on("CheckBox7"));
        Abilita({"EditEx29"}, on("CheckBox61"));
        C("EditEx41").abilitato = PercRiduzioneMomentiAttiva();
        C("EditEx_TrazMaxUtente").abilitato = !c_.IsolatoriFP && !on("CB_TrazMaxAuto");
    }

protected:
    void Click(const std::string& nome) override
    {
        if (nome == "CheckBox43")
            C("CheckBox65").abilitato = checkdata::NormativaConTaglioTorsione(Cod());
        // Runs for every control name, so dependent edits follow a click at once.
        AttivaEdit();
    }
};

} // namespace

// The page class is local to this source, so other code creates it here and handles it through
// TFramePrefVer; the caller owns the result.
std::unique_ptr<TFramePrefVer> CreaPaginaPilastro(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_Pilastro>(c);
}

} // namespace prefs
