// The wall page: bar limits per storey of concrete and reinforced-masonry
// walls, their ultimate and serviceability options, masonry by design code,
// block layout and formwork-block instability.
#include "prefs/UCampiPiano.h"
#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

// The constructor declares the sheets, grids and controls and binds most of them to record fields,
// so the base class can move those values. The overrides add what a binding cannot express: sheets
// and boxes that depend on the design code, edits that depend on a tick, and one wind load shared
// by two edits. Controls are found by name, so a name used in a binding, in AttivaEdit and in
// VisualizzaDati must be the same everywhere.
class TFormPreferenzeVerifiche_Parete : public TPagina {
public:
    explicit TFormPreferenzeVerifiche_Parete(const TContestoModello& c) : TPagina(TTipoPagina::TP_Pareti, c)
    {
        Foglio("TS_Pareti_CA_Arm_Ori", "C.A. - Armatura Orizzontale");
        Foglio("TS_Pareti_CA_Arm_Ver", "C.A. - Armatura verticale");
        Foglio("TabSheet25", "C.A. - Varie");
        Foglio("TabSheet4", "C.A. - SLE");
        Foglio("TS_Pareti_MUR", "Muratura");
        Foglio("TabSheet5", "Muratura");
        Foglio("TabSheet34", "Muratura Armata - Armatura Orizzontale");
        Foglio("TabSheet35", "Muratura Armata - Armatura verticale");
        Foglio("TabSheet41", "Muratura Armata - Varie");
        Foglio("TabSheet2", "Muratura Armata");
        Foglio("TS_BloccoCassero", "Bloccco cassero");

        const auto T = TTipoCella::Lista;
        // Builds the steel material column that closes all four grids; only the offset in the
        // storey block differs.
        const auto acciaio = [](int off) {
            return Col("Materiale", "Tipologia materiale acciaio", 120, TTipoCella::Materiale, off);
        };
        // Horizontal and vertical bars share one layout, so the five storey bytes must follow each
        // other from the Fi_Min offset: minimum and maximum diameter, minimum and maximum spacing,
        // material. For base b the material is at b + 4. OrdinaCoppiePiani reaches the same bytes
        // through their own names, so reordering the offsets would make the grid and the ordering
        // disagree.
        for (const auto& [nome, foglio, base] :
             {std::tuple{"SG_Par_CA_Oriz", "TS_Pareti_CA_Arm_Ori", piano::Par_CA_Oriz_Fi_Min},
              {"SG_Par_CA_Vert", "TS_Pareti_CA_Arm_Ver", piano::Par_CA_Vert_Fi_Min}})
            Griglia(Gr(nome, foglio, 1,
                       {Col("Ø min", MinDiam, 40, T, base, Numeri(6, 32, 2)),
                        Col("Ø max", MaxDiam, 40, T, base + 1, Numeri(6, 32, 2)),
                        Col("Min Int", "Interasse minimo tra ferri [cm]", 50, T, base + 2, Numeri(6, 40)),
                        Col("Max Int", "Interasse massimo tra ferri [cm]", 50, T, base + 3, Numeri(6, 40)),
                        acciaio(base + 4)}));
        // The reinforced-masonry grids have no spacing columns, so they name each offset instead
        // of counting from a base.
        Griglia(Gr("SG_Par_MA_Oriz", "TabSheet34", 1,
                   {Col("Ø min", MinDiam, 40, T, piano::Par_MA_Oriz_Fi_Min, Numeri(6, 32, 2)),
                    Col("Ø max", MaxDiam, 40, T, piano::Par_MA_Oriz_Fi_Max, Numeri(6, 32, 2)), acciaio(piano::Par_MA_Oriz_Mat)}));
        Griglia(Gr("SG_Par_MA_Vert", "TabSheet35", 1,
                   {Col("Ø min", MinDiam, 40, T, piano::Par_MA_Vert_Fi_Min, Numeri(6, 32, 2)),
                    Col("Ø max", MaxDiam, 40, T, piano::Par_MA_Vert_Fi_Max, Numeri(6, 32, 2)), acciaio(piano::Par_MA_Vert_Mat)}));

        const std::string v = "TabSheet25";
        Spunta("CheckBox40", v, "Esegui verifica a taglio");
        LegaCampo("CheckBox40", CAMPO(Slu.PareteCA.EseguiVerTag));
        Spunta("CheckBox61", v, "Considera Sforzo Normale di trazione (solo pareti regolari)");
        LegaCampo("CheckBox61", CAMPO(Slu.PareteCA.ConsideraSNtraz));
        // The edit is hidden but still bound to its field, so it takes part in showing and storing
        // like a visible one.
        Numero("EditEx40", v, "Rapporto massimo dimensioni per il raggruppamento delle parete", 0, 250, true,
               "[Max/Min]")
            .visibile = false;
        LegaCampo("EditEx40", CAMPO(Slu.PareteCA.MaxRappMaxMin));
        Spunta("CheckBox12", v, "Considera stress termico in verifica a compressione (7.4.4.5.2.1)");
        LegaCampo("CheckBox12", CAMPO(Slu.PareteCA.ConsStressTermVerCompr));
        Numero("EditEx14", v, "Cot(θ) min", 0, 30, false);
        LegaCampo("EditEx14", CAMPO(Slu.PareteCA.CotTetaMin));
        Numero("EditEx15", v, "Cot(θ) max", 0, 30, false);
        LegaCampo("EditEx15", CAMPO(Slu.PareteCA.CotTetaMax));
        Spunta("CheckBox13", v, "Armatura a passo costante");
        LegaCampo("CheckBox13", CAMPO(Slu.PareteCA.Disp_Arm_Unif));
        Spunta("CheckBox20", v, "Uniforma diametro armature ai vari livelli");
        LegaCampo("CheckBox20", CAMPO(Slu.PareteCA.UniformaDiametri));
        Spunta("CheckBox21", v, "Uniforma interassi armature ai vari livelli");
        LegaCampo("CheckBox21", CAMPO(Slu.PareteCA.UniformaInterassi));
        Spunta("CheckBox22", v, "Utilizza due diametri per l'armatura verticale");
        LegaCampo("CheckBox22", CAMPO(Slu.PareteCA.UsaDueDiametri));
        Spunta("CheckBox23", v, "Infittimento ai bordi anche in presenza di pilastri");
        LegaCampo("CheckBox23", CAMPO(Slu.PareteCA.InfittBordiConPil));
        Spunta("CheckBox28", v, "Utilizza sollecitazioni da spettro elastico (q=1)");
        LegaCampo("CheckBox28", CAMPO(Slu.PareteCA.UsaSpettroEl_NonDiss));

        // Serviceability: every flag is stored only while its box is enabled.
        const std::string sle = "TabSheet4";
        // Each row joins a tick box with two edits and a second tick box with one edit. AttivaEdit
        // repeats these groups by name, for example CheckBox14 with EditEx6 and EditEx7, and
        // CheckBox17 with EditEx8, so a renamed control must be changed in both places.
        RigaSle(sle, CAMPO(Sle.PareteCA.Rara), "CheckBox14", "EditEx6", "EditEx7", "", "", "CheckBox17", "EditEx8",
                "Caratteristica");
        RigaSle(sle, CAMPO(Sle.PareteCA.Freq), "CheckBox15", "EditEx18", "EditEx19", "", "", "CheckBox18", "EditEx9",
                "Frequente");
        // The button works on EditEx9 and is enabled together with it in AttivaEdit. The frequent
        // and quasi-permanent rows have such a button, the characteristic row has none.
        PulsanteFessura("SpeedButton1", sle, 2, 1, "EditEx9");
        RigaSle(sle, CAMPO(Sle.PareteCA.Perm), "CheckBox16", "EditEx22", "EditEx23", "", "", "CheckBox19",
                "EditEx10", "Quasi permanente");
        PulsanteFessura("SpeedButton2", sle, 2, 2, "EditEx10");
        // Picks bindings by name: "CheckBox1" has nine characters, so a length of ten means
        // exactly one more digit. CheckBox14 matches, CheckBox21 and CheckBox5 do not. CheckBox12
        // and CheckBox13, bound earlier on another sheet, match as well and take both flags. The
        // loop sees only bindings that already exist, so it has to follow the RigaSle calls, and a
        // later box with such a name would not be included.
        for (auto& l : legami_)
            if (l.controllo.rfind("CheckBox1", 0) == 0 && l.controllo.size() == 10) {
                l.salvaSoloSeAbilitato = true;
                l.mostraSoloSeAbilitato = true;
            }

        const std::string m = "TS_Pareti_MUR";
        Spunta("CheckBox34", m, "Schiacciamento");
        LegaCampo("CheckBox34", CAMPO(Slu.PareteMur.VerEC6));
        // Left without a binding, like EditEx38 on the other masonry sheet, because both stand for
        // one field. With two bindings, the edit on the hidden sheet could overwrite the value
        // typed in the visible one.
        Numero("EditEx35", m, "Carico vento", 0, 1000000, true, "daN/m²");
        Numero("EditEx36", m, "Denominatore eccentricità accidentale", 0, 32767, true);
        LegaCampo("EditEx36", CAMPO(Slu.PareteMur.VerEC6_EccAcc));
        Spunta("CheckBox36", m, "Pressoflessione fuori piano ord. 3274");
        LegaCampo("CheckBox36", CAMPO(Slu.PareteMur.EseguiVerificaFuoriPiano));
        Radio("RadioGroup3", m, "Modello di calcolo", {"Schema articolazione", "Piastra incernierata sui bordi"});
        LegaIndice("RadioGroup3", CAMPO(Slu.PareteMur.SchemaPreFleFP), 1);
        Spunta("CheckBox35", m, "Taglio Diagonale");
        LegaCampo("CheckBox35", CAMPO(Slu.PareteMur.VerTaglDiag));
        const std::string m1 = "TabSheet5";
        Spunta("CheckBox37", m1, "Carichi verticali e vento");
        LegaCampo("CheckBox37", CAMPO(Slu.PareteMur.VerCarVertVento));
        Numero("EditEx38", m1, "Carico vento", 0, 1000000, true, "daN/m²");
        Spunta("CheckBox38", m1, "Snellezza");
        LegaCampo("CheckBox38", CAMPO(Slu.PareteMur.VerSnell));
        Spunta("CheckBox39", m1, "Eccentricità");
        LegaCampo("CheckBox39", CAMPO(Slu.PareteMur.VerEccen));

        const std::string a = "TabSheet41";
        Numero("EditEx33", a, "Lunghezza", 0, 32767, true, "cm");
        LegaCampo("EditEx33", CAMPO(Slu.PareteMurArm.BloccoLung));
        Numero("EditEx34", a, "Altezza", 0, 32767, true, "cm");
        LegaCampo("EditEx34", CAMPO(Slu.PareteMurArm.BloccoAlt));
        Radio("RadioGroup1", a, "Tipo Disposizione Armatura", {"Concentrata", "Distribuita"});
        LegaIndice("RadioGroup1", CAMPO(Slu.PareteMurArm.TipoDispArm), 1);
        // This check box and the coefficient below sit on a sheet that VisualizzaDati hides under
        // every design code. Their bindings remain, so the two fields still pass through the
        // controls.
        Spunta("CheckBox5", "TabSheet2", "Applica gerarchia delle resistenze");
        LegaCampo("CheckBox5", CAMPO(Slu.PareteMurArm.Arm_Gerarchia_Resistenze));
        Numero("EditEx3", "TabSheet2", "Coefficiente amplificativo del momento resistente", 1, 2, false);
        LegaCampo("EditEx3", CAMPO(Slu.PareteMurArm.Arm_Coef_Ampl_Mom_Res));

        Spunta("CheckBox24", "TS_BloccoCassero",
               "Esegui verifica di instabilità secondo il punto 4.1.2.3.9.2 del D.M. 17/01/2018");
        LegaCampo("CheckBox24", CAMPO(Slu.BloccoCassero.ConsideraFormulazioneDM2018));
    }

    void SettaContext() override
    {
        // The serviceability and formwork-block sheets keep the context they find.
        static const std::pair<const char*, int> h[] = {
            {"TS_Pareti_CA_Arm_Ori", 114}, {"TS_Pareti_CA_Arm_Ver", 115}, {"TabSheet25", 116}, {"TS_Pareti_MUR", 0},
            {"TabSheet5", 0},              {"TabSheet34", 138},           {"TabSheet35", 139}, {"TabSheet41", 140}};
        // The table is matched against the active sheet, so a sheet added in the constructor also
        // needs an entry here if it is to set its own help context.
        for (const auto& [f, n] : h)
            if (FoglioAttivo(f))
                SetHelp(n);
    }

    void VisualizzaDati(TPreferenzeVerifiche& p) override
    {
        // The design code selects the plain masonry sheet: Norm0 and Norm2 show this one, Norm1
        // shows TabSheet5, and any other code shows neither.
        F("TS_Pareti_MUR").visibile = Cod() == vantor::TNormativa::Norm0 || Cod() == vantor::TNormativa::Norm2;
        F("TabSheet5").visibile = Cod() == vantor::TNormativa::Norm1;
        F("TabSheet2").visibile = false;
        Mostra({"SpeedButton1", "SpeedButton2"}, Cod56());
        // Enabled states are set before the base call because the serviceability bindings are
        // marked to show their value only while the box is enabled. Done afterwards, the values
        // would be shown according to the previous state.
        Abilita({"CheckBox14", "CheckBox16", "CheckBox18", "CheckBox19"}, true);
        // These two boxes, the characteristic crack check and the frequent stress check, are open
        // under Eurocodici alone; the four above are open under every code.
        Abilita({"CheckBox17", "CheckBox15"}, Cod() == vantor::TNormativa::Eurocodici);
        TPagina::VisualizzaDati(p);
        // The two wind-load edits show the same field.
        C("EditEx35").valore = C("EditEx38").valore = p.Slu.PareteMur.VerEC6_CarVento;
        // Comes last because it derives the state of the edits from the ticks that the base call
        // has just set.
        AttivaEdit();
    }

    // The base call stores the bound controls, then the wind load is taken from one of its two
    // edits. Norm0 and Norm2 read EditEx35, every other code reads EditEx38. Under a code that
    // shows neither sheet, EditEx38 still holds the value put there by VisualizzaDati, so the
    // field is written back as it was shown.
    void LeggeDati(TPreferenzeVerifiche& p) override
    {
        TPagina::LeggeDati(p);
        // The wind load of the sheet the design code shows.
        p.Slu.PareteMur.VerEC6_CarVento =
            static_cast<float>((Cod() == vantor::TNormativa::Norm0 || Cod() == vantor::TNormativa::Norm2) ? C("EditEx35").valore : C("EditEx38").valore);
    }

    void AttivaEdit() override
    {
        auto on = [&](const char* cb) { return C(cb).spunta; };
        // The two edits of a row need both the tick and a design code accepted by Cod56. With
        // CheckBox14 ticked and Cod56 false they stay disabled, while the tick itself remains.
        Abilita({"EditEx6", "EditEx7"}, on("CheckBox14") && Cod56());
        Abilita({"EditEx18", "EditEx19"}, on("CheckBox15") && Cod56());
        Abilita({"EditEx22", "EditEx23"}, on("CheckBox16") && Cod56());
        // The edits tied to the second box of each row depend on the tick alone, whatever the
        // design code. Where a row has a button, it follows the same tick as its edit.
        Abilita({"EditEx8"}, on("CheckBox17"));
        Abilita({"EditEx9", "SpeedButton1"}, on("CheckBox18"));
        Abilita({"EditEx10", "SpeedButton2"}, on("CheckBox19"));
        C("EditEx3").abilitato = on("CheckBox5");
    }
};

} // namespace

// The page class is local to this source, so callers create it here and use it through the
// TFramePrefVer interface. The caller owns the result.
std::unique_ptr<TFramePrefVer> CreaPaginaParete(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_Parete>(c);
}

} // namespace prefs
