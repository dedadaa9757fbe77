// The beam page: bar limits per storey, ultimate and serviceability options
// of concrete beams, steel and timber beams, SER and TBS beams.
#include "prefs/UCampiPiano.h"
#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

// Builds the beam page, with sheets for concrete, steel, timber, SER and TBS beams, and ties its
// controls to the verification preferences. Grids hold the values kept per storey, while controls
// bound with CAMPO lead to a field of TPreferenzeVerifiche. The enabled state has two sources:
// VisualizzaDati sets it from the design code and AttivaEdit from the ticks, and Click runs
// AttivaEdit again after a user action. VisualizzaDati also overrides two values after the base
// call, so its steps cannot be reordered freely.
class TFormPreferenzeVerifiche_Trave : public TPagina {
public:
    // Controls are looked up by name alone, without their sheet, so the CheckBox and EditEx
    // numbers run across the whole page. A new control needs a name not yet used on any sheet.
    explicit TFormPreferenzeVerifiche_Trave(const TContestoModello& c) : TPagina(TTipoPagina::TP_Travi, c)
    {
        Foglio("TS_Travi_CA_ArmLon", "C.A. - Armatura longitudinale");
        Foglio("TabSheet7", "C.A. - Armatura trasversale (staffe)");
        Foglio("TabSheet10", "C.A. - SLE");
        Foglio("TabSheet28", "C.A. - Varie");
        Foglio("TS_Acciaio", "Acciaio");
        Foglio("TS_Travi_Legno", "Legno");
        Foglio("TS_Travi_Ser", "SER");
        Foglio("TS_Travi_Tbs2", "TBS");

        const auto T = TTipoCella::Lista;
        // Units change from column to column: the bar spacing is in cm, the wall bar diameters are
        // in mm, and the shear share of the bent bars is a percentage, so 50 there means half.
        Griglia(Gr("SG_Tra_CA_Long", "TS_Travi_CA_ArmLon", 0,
                   {Col("Ø min", MinDiam, 40, T, piano::Tra_CA_Lon_Fi_Min, Numeri(10, 32, 2)),
                    Col("Ø max", MaxDiam, 40, T, piano::Tra_CA_Lon_Fi_Max, Numeri(10, 32, 2)),
                    Col("Max Inter", "Interasse massimo armatura principale [cm]", 50, TTipoCella::Intero, piano::Tra_CA_Lon_Int_Max),
                    Col("Sagomati", "Utilizzo dei ferri sagomati se necessario", 50, TTipoCella::Spunta, piano::Tra_CA_Lon_Sag),
                    Col("%Tz sag.", "Percentuale di taglio da far assorbire ai sagomati (max 50%)", 50,
                        TTipoCella::Intero, piano::Tra_CA_Lon_Perc_Tz_Sag),
                    Col("Materiale", "Tipologia materiale acciaio", 80, TTipoCella::Materiale, piano::Tra_CA_Lon_Mat),
                    Col("Øpar min", "Diametro minimo armatura ferri di parete [mm]", 45, T, piano::Tra_CA_Lon_Fi_Par_Min, Numeri(8, 32, 2)),
                    Col("Øpar max", "Diametro massimo armatura ferri di parete [mm]", 45, T, piano::Tra_CA_Lon_Fi_Par_Max, Numeri(8, 32, 2)),
                    Col("Ø12 Int", "Diametro 12 ai reggistaffe del livello intermedio", 40, TTipoCella::Spunta,
                        piano::Tra_CA_Lon_Fi_Liv_Int)}));
        // Column order matters beyond this statement: VisualizzaDati reaches the Ø max column as
        // colonne[4], so a column inserted before it would make that line act on the wrong one.
        // The distances are in cm but the iteration step is in mm: 5 there is half a centimetre.
        Griglia(Gr("SG_Tra_CA_Staffe", "TabSheet7", 0,
                   {Col("Dist. min", "Distanza minima prevista [cm]", 50, TTipoCella::Intero, piano::Tra_CA_Sta_Dist_Min),
                    Col("Dist. max", "Distanza massima prevista [cm]", 50, TTipoCella::Intero, piano::Tra_CA_Sta_Dist_Max),
                    Col("Passo Iter", "Incremento del Passo di iterazione delle staffe [mm]", 60, T, piano::Tra_CA_Sta_Inc,
                        Numeri(1, 20)),
                    Col("Ø min", MinDiam, 40, T, piano::Tra_CA_Sta_Fi_Min, Numeri(6, 20, 2)),
                    Col("Ø max", MaxDiam, 40, T, piano::Tra_CA_Sta_Fi_Max, Numeri(6, 20, 2)),
                    Col("Materiale", "Tipologia materiale acciaio", 80, TTipoCella::Materiale, piano::Tra_CA_Sta_Mat),
                    Col("Dist. Bra", "Distanza massima bracci [cm]", 50, TTipoCella::Intero, piano::Tra_CA_Sta_Dist_Bra)}));
        {
            // Steel and timber get the same single tick column but separate storey fields, so a
            // storey can have one set and not the other. The braces confine g and h, which must
            // not be used once they have been moved into Griglia.
            auto g = Gr("StringGridEx1", "TS_Acciaio", 0,
                        {Col("Svergolamento impedito", "Svergolamento impedito", 150, TTipoCella::Spunta, piano::Tra_Acc_Sverg_Impedito)});
            Griglia(std::move(g));
            auto h = Gr("StringGridEx2", "TS_Travi_Legno", 0,
                        {Col("Svergolamento impedito", "Svergolamento impedito", 150, TTipoCella::Spunta, piano::Tra_Leg_Sverg_Impedito)});
            Griglia(std::move(h));
        }

        // SLE of concrete beams.
        const std::string sle = "TabSheet10";
        // The pairing applied by AttivaEdit is first tick with two edits, second and third with
        // one each: CheckBox1 goes with EditEx2 and EditEx3, CheckBox2 with EditEx4, CheckBox3
        // with EditEx5.
        RigaSle(sle, CAMPO(Sle.TraveCA.Rara), "CheckBox1", "EditEx2", "EditEx3", "CheckBox2", "EditEx4",
                "CheckBox3", "EditEx5", "Caratteristica");
        RigaSle(sle, CAMPO(Sle.TraveCA.Freq), "CheckBox4", "EditEx6", "EditEx7", "CheckBox5", "EditEx8",
                "CheckBox6", "EditEx9", "Frequente");
        // The button names EditEx9, so it follows the row that brings that edit in. On this page
        // buttons exist just for the edit under the third tick, in the Frequente and Quasi
        // permanente rows.
        PulsanteFessura("SpeedButton1", sle, 2, 1, "EditEx9");
        RigaSle(sle, CAMPO(Sle.TraveCA.Perm), "CheckBox7", "EditEx10", "EditEx11", "CheckBox8", "EditEx12",
                "CheckBox9", "EditEx13", "Quasi permanente");
        PulsanteFessura("SpeedButton2", sle, 2, 2, "EditEx13");

        // Varie.
        const std::string v = "TabSheet28";
        // Axial force is split over three independent ticks: compression here, tension in
        // foundation beams next, and tension in elevated beams further down as CheckBox12.
        Spunta("CheckBox58", v, "Considera Sforzo Normale di compressione");
        LegaCampo("CheckBox58", CAMPO(Slu.TraveCA.ConsideraSNcopressione));
        Spunta("CheckBox66", v, "Considera Sforzo Normale di trazione per travi di fondazione");
        LegaCampo("CheckBox66", CAMPO(Slu.TraveCA.ConsideraSNtrazioneTraviFond));
        Spunta("CheckBox11", v, "Considera Momenti 1-2");
        LegaCampo("CheckBox11", CAMPO(Slu.TraveCA.ConsideraM12));
        Spunta("CheckBox41", v, "Verifica tutte le travi a torsione");
        LegaCampo("CheckBox41", CAMPO(Slu.TraveCA.EseguiVerificaTorsione));
        Spunta("CheckBox64", v, "Esegui verifica Taglio-Torsione").hint =
            "Attiva solo in presenza di verifica a torsione anche sul singolo elemento";
        // The one binding on this page that uses this call in place of LegaCampo. Whether the box
        // is enabled depends on the design code and is set in VisualizzaDati and in Click.
        LegaSoloSalvataggioAbilitato("CheckBox64", CAMPO(Slu.TraveCA.EseguiVerificaTaglioTorsione));
        Spunta("CheckBox12", v, "Considera Sforzo Normale di trazione per travi di elevazione");
        LegaCampo("CheckBox12", CAMPO(Slu.TraveCA.ConsideraSNtrazioneTraviElev));
        Spunta("CheckBox18", v, "Progetto fondazione superficiale in campo elastico");
        LegaCampo("CheckBox18", CAMPO(Slu.TraveCA.ProgFondSupCampoElas));
        Spunta("CheckBox44", v, "Considera taglio di calcolo massimo da spettro elastico");
        LegaCampo("CheckBox44", CAMPO(Slu.TraveCA.LimitaTaglioSpEl));
        Spunta("CheckBox67", v, "Considera le resistenze nella fusione dei blocchi delle staffe con passo uguale");
        LegaCampo("CheckBox67", CAMPO(Slu.TraveCA.FondiBlocchiConsideraResistenze));
        // The two edits limit the strut angle through its cotangent, so the larger value is the
        // flatter strut: 1 is 45 degrees, 2.5 about 21.8. VisualizzaDati sets both to 1 when the
        // code is not one of those covered by Cod56.
        Numero("EditEx14", v, "Cot(θ) min", 0, 30, false);
        LegaCampo("EditEx14", CAMPO(Slu.TraveCA.CotTetaMin));
        Numero("EditEx15", v, "Cot(θ) max", 0, 30, false);
        LegaCampo("EditEx15", CAMPO(Slu.TraveCA.CotTetaMax));
        // Two conditions are chained here: VisualizzaDati enables this box only for DM2018 with
        // ClasseDuttilita 4, and the tick in turn enables EditEx29, the maximum spacing in whole
        // centimetres.
        Spunta("CheckBox61", v, "Applica raffittimento staffe agli estremi");
        LegaCampo("CheckBox61", CAMPO(Slu.TraveCA.StrND_ApplicaRaffStaffeEstr), true);
        Numero("EditEx29", v, "Passo massimo", 0, 30, false, "[cm]").decimali = 0;
        LegaCampo("EditEx29", CAMPO(Slu.TraveCA.StrND_PassoMaxStaffeEstr));

        // Steel beams.
        const std::string a = "TS_Acciaio";
        // The timber section further down uses comb as well, so it has to stay in the
        // constructor's scope and ahead of both sections.
        const char* comb[3] = {"Caratteristiche", "Frequente", "Quasi permanente"};
        Spunta("CheckBox13", a, comb[0]).hint = "Effettua verifiche di Resistenza SLE per :";
        Spunta("CheckBox14", a, comb[1]).hint = "Effettua verifiche di Resistenza SLE per :";
        Spunta("CheckBox15", a, comb[2]).hint = "Effettua verifiche di Resistenza SLE per :";
        // The ticks go to Sle.TraveME while the limits below go to Slu.TraveMe. These are two
        // different groups whose names differ in the case of the last letter, which is easy to
        // miss when copying a line.
        LegaCampo("CheckBox13", CAMPO(Sle.TraveME.Rara.TensioniEse));
        LegaCampo("CheckBox14", CAMPO(Sle.TraveME.Freq.TensioniEse));
        LegaCampo("CheckBox15", CAMPO(Sle.TraveME.Perm.TensioniEse));
        Spunta("CheckBox35", a, comb[0]).hint = "Effettua verifiche di Deformabilità SLE per :";
        Spunta("CheckBox36", a, comb[1]).hint = "Effettua verifiche di Deformabilità SLE per :";
        Spunta("CheckBox37", a, comb[2]).hint = "Effettua verifiche di Deformabilità SLE per :";
        LegaCampo("CheckBox35", CAMPO(Sle.TraveME.Rara.Deformabilita));
        LegaCampo("CheckBox36", CAMPO(Sle.TraveME.Freq.Deformabilita));
        LegaCampo("CheckBox37", CAMPO(Sle.TraveME.Perm.Deformabilita));
        // A camber can go either way, hence the signed range in mm; the two limits after it run
        // from 0 to 1000.
        Numero("EditEx16", a, "Controfreccia", -1000000, 1000000, true, "[mm]");
        LegaCampo("EditEx16", CAMPO(Slu.TraveMe.Controfreccia));
        Numero("EditEx17", a, "Limitazione Uvar", 0, 1000, true);
        LegaCampo("EditEx17", CAMPO(Slu.TraveMe.Uvar));
        Numero("EditEx18", a, "Limitazione Umax", 0, 1000, true);
        LegaCampo("EditEx18", CAMPO(Slu.TraveMe.Umax));
        Spunta("CheckBox19", a, "Direzione Y (A.P.I.)");
        LegaCampo("CheckBox19", CAMPO(Slu.TraveMe.Imperf_Dir_Y));
        Spunta("CheckBox20", a, "Direzione Z (A.P.I.)");
        LegaCampo("CheckBox20", CAMPO(Slu.TraveMe.Imperf_Dir_Z));
        Spunta("CheckBox21", a, "Verifica i controventi a resistenza");
        LegaCampo("CheckBox21", CAMPO(Slu.TraveMe.Imperf_Ver_Res));
        Spunta("CheckBox22", a, "Verifica i controventi a stabilità");
        LegaCampo("CheckBox22", CAMPO(Slu.TraveMe.Imperf_Ver_Sta));
        // The value divides the length, so the range starts at 1 and keeps a zero divisor out: 500
        // on a 10 m beam gives an eccentricity of 20 mm.
        Numero("EditEx23", a, "Eccentricità L/", 1, 10000, true);
        LegaCampo("EditEx23", CAMPO(Slu.TraveMe.Imperf_Ecc_Den));
        Spunta("CheckBox27", a, "Verifiche stabilità flesso-torsionale").hint =
            "Verifiche stabilità flesso-torsionale (NTC 4.2.4.1.3.2)";
        LegaCampo("CheckBox27", CAMPO(Slu.TraveMe.Ver_Stab_Fles_Tors));
        Spunta("CheckBox33", a, "Verifiche stabilità pannelli d'anima").hint =
            "Verifiche stabilità pannelli d'anima (Circolare C4.2.4.1.3.4.1)";
        LegaCampo("CheckBox33", CAMPO(Slu.TraveMe.Ver_Stab_Pann_Anim));
        Spunta("CheckBox46", a, "Verifiche di resistenza elastiche");
        LegaCampo("CheckBox46", CAMPO(Slu.TraveMe.Ver_Res_Ela));
        Spunta("ChBx_RES_UsaEC3_6_41", a, "Usa EC3-1-1 6.2.9.1 formula 6.41 per tubolari circolari/rettangolari");
        // The two LegaCampo calls on this page with an extra true, this one and the one for
        // CheckBox61, belong to boxes that VisualizzaDati enables or disables by design code.
        LegaCampo("ChBx_RES_UsaEC3_6_41", CAMPO(Slu.TraveMe.UsaEC3_6_41), true);

        // Timber beams.
        const std::string l = "TS_Travi_Legno";
        Spunta("CheckBox45", l, comb[0]).hint = "Effettua verifiche di Deformabilità SLE per :";
        Spunta("CheckBox48", l, comb[1]).hint = "Effettua verifiche di Deformabilità SLE per :";
        Spunta("CheckBox51", l, comb[2]).hint = "Effettua verifiche di Deformabilità SLE per :";
        LegaCampo("CheckBox45", CAMPO(Sle.TraveLe.Rara.Deformabilita));
        LegaCampo("CheckBox48", CAMPO(Sle.TraveLe.Freq.Deformabilita));
        LegaCampo("CheckBox51", CAMPO(Sle.TraveLe.Perm.Deformabilita));
        // These run backwards by number, 40, 39, 38 for Rara, Freq and Perm, whereas the
        // deformation ticks above run upwards as 45, 48, 51.
        Spunta("CheckBox40", l, comb[0]).hint = "Effettua verifiche di Resistenza SLE per :";
        Spunta("CheckBox39", l, comb[1]).hint = "Effettua verifiche di Resistenza SLE per :";
        Spunta("CheckBox38", l, comb[2]).hint = "Effettua verifiche di Resistenza SLE per :";
        LegaCampo("CheckBox40", CAMPO(Sle.TraveLe.Rara.TensioniEse));
        LegaCampo("CheckBox39", CAMPO(Sle.TraveLe.Freq.TensioniEse));
        LegaCampo("CheckBox38", CAMPO(Sle.TraveLe.Perm.TensioniEse));
        Radio("RG_TipoControllo", l, "Controllo deformabilità",
              {"1)  Tramite Carichi \"Q\" e combinazioni con \"Kdef\"",
               "2)  Tramite Carichi \"Q\" e Moduli Elastici Ridotti", "3)   punto (1) + punto (2)"});
        // Bound by position, so the order of the three entries must not change. The timber sheet
        // of the slab page offers the same choices but binds a field of its own, so beams and
        // slabs can differ.
        LegaIndice("RG_TipoControllo", CAMPO(Slu.TraveLe.TipoControllo));
        Numero("EditEx19", l, "Controfreccia", -1000000, 1000000, true, "[mm ]");
        LegaCampo("EditEx19", CAMPO(Slu.TraveLe.Controfreccia));
        // Timber has three limits where steel has two, one each for Uist, Unettofin and Ufin, and
        // each goes to a separate field.
        Numero("EditEx20", l, "Limitazione Uist", 0, 1000, true);
        LegaCampo("EditEx20", CAMPO(Slu.TraveLe.Ui));
        Numero("EditEx21", l, "Limitazione Unettofin", 0, 1000, true);
        LegaCampo("EditEx21", CAMPO(Slu.TraveLe.Ufn));
        Numero("EditEx22", l, "Limitazione Ufin", 0, 1000, true);
        LegaCampo("EditEx22", CAMPO(Slu.TraveLe.Uf));

        // SER beams.
        const std::string s = "TS_Travi_Ser";
        // A local table of name and caption lets one loop create the sixteen ticks; the order of
        // the rows is the order of creation.
        struct {
            const char* n;
            const char* cap;
        } ser[] = {{"CheckBox25", "Verifica Connessioni"},
                   {"CheckBox24", "Considera e verifica Azioni da Stress termico"},
                   {"CheckBox23", "Considera e verifica Azioni da Ritiro"},
                   {"CheckBox26", "Verifica Tranciamento delle sezioni di estremità"},
                   {"CheckBox29", "Inserire (se necessari) pioli Nelson"},
                   {"CheckBox30", "Impedire che il passo della reticolare scenda oltre il valore per cui si ha "
                                  "l'area equivalente massima (per la resistenza al taglio)"},
                   {"CheckBox31", "Controllo corretto posizionamento armature"},
                   {"CheckBox32", "Carichi permanenti in fase di precarico"},
                   {"CheckBox42", "Punti 4.1.6.1.1 e 7.4.6.2.1 - NTC (Dettagli costruttivi e limitazioni di armatura)"},
                   {"CheckBox57", "Punto 7.4.4.1 - NTC (Sollecitazioni di taglio da Momento plastico e carichi "
                                  "gravitazionali)"},
                   {"CheckBox63", "Verifica Fuori Piano"},
                   {"CheckBox59", "Verifica degli incastri a sezione mista"},
                   {"CheckBox60", "Verifica campata a sezione mista"},
                   {"CheckBox10", "Verifica solo gli elementi SER"},
                   {"CheckBox16", "Staffe aggiuntive sempre simmetriche"},
                   {"CheckBox17", "Trascura reticolate in fase 2"}};
        // Creates the boxes without binding them; the bindings follow one by one because each
        // needs its own CAMPO expression. A row added to the table also needs a LegaCampo line, or
        // its tick would lead to no field.
        for (const auto& x : ser)
            Spunta(x.n, s, x.cap);
        LegaCampo("CheckBox25", CAMPO(Slu.TraveSer.VeConnessioni));
        LegaCampo("CheckBox24", CAMPO(Slu.TraveSer.VeDt));
        LegaCampo("CheckBox23", CAMPO(Slu.TraveSer.VeRitiro));
        LegaCampo("CheckBox26", CAMPO(Slu.TraveSer.Tranciamento));
        LegaCampo("CheckBox29", CAMPO(Slu.TraveSer.AddConn));
        LegaCampo("CheckBox30", CAMPO(Slu.TraveSer.PassOtt));
        LegaCampo("CheckBox31", CAMPO(Slu.TraveSer.ContrGeomArm));
        LegaCampo("CheckBox32", CAMPO(Slu.TraveSer.CarPermPrec));
        LegaCampo("CheckBox42", CAMPO(Slu.TraveSer.DettagliNTC));
        LegaCampo("CheckBox57", CAMPO(Slu.TraveSer.TagliodaMult));
        LegaCampo("CheckBox63", CAMPO(Slu.TraveSer.FuoriPiano));
        LegaCampo("CheckBox59", CAMPO(Slu.TraveSer.VerIncSezMista));
        LegaCampo("CheckBox60", CAMPO(Slu.TraveSer.VerCamSezMista));
        LegaCampo("CheckBox10", CAMPO(Slu.TraveSer.VerSoloElementiSER));
        LegaCampo("CheckBox16", CAMPO(Slu.TraveSer.StaffeAggSimm));
        LegaCampo("CheckBox17", CAMPO(Slu.TraveSer.TrascRetFase2));
        // The angle starts at 40 degrees, before any preferences are shown. VisualizzaDati later
        // reads the enabled state of this edit to decide about the cotangents on the Varie sheet,
        // so the control has a role beyond its own value.
        Numero("EditEx1", s, "T", 0, 90, false, "deg").valore = 40;
        LegaCampo("EditEx1", CAMPO(Slu.TraveSer.Teta));
        Spunta("CheckBox43", s, "Caratteristica");
        // Here the limit is the ratio f/l itself and not its divisor, so small numbers have to
        // stay readable: 1/250 is 0.0040 with four decimals and would show as 0.00 with two.
        Numero("EditEx26", s, "Freccia max (f/l)", 0, 1000000, false).decimali = 4;
        Spunta("CheckBox47", s, "Frequente");
        Numero("EditEx30", s, "Freccia max (f/l)", 0, 1000000, false).decimali = 4;
        Spunta("CheckBox52", s, "Quasi permanente");
        Numero("EditEx34", s, "Freccia max (f/l)", 0, 1000000, false).decimali = 4;
        // Each combination has a tick and a ratio, and AttivaEdit pairs them: CheckBox43 with
        // EditEx26, CheckBox47 with EditEx30, CheckBox52 with EditEx34.
        LegaCampo("CheckBox43", CAMPO(Slu.TraveSer.Sle_r_esegui));
        LegaCampo("EditEx26", CAMPO(Slu.TraveSer.Sle_r_freccia));
        LegaCampo("CheckBox47", CAMPO(Slu.TraveSer.Sle_f_esegui));
        LegaCampo("EditEx30", CAMPO(Slu.TraveSer.Sle_f_freccia));
        LegaCampo("CheckBox52", CAMPO(Slu.TraveSer.Sle_p_esegui));
        LegaCampo("EditEx34", CAMPO(Slu.TraveSer.Sle_p_freccia));

        // TBS beams.
        const std::string t = "TS_Travi_Tbs2";
        Spunta("CheckBox49", t, "Verifica delle connessioni");
        LegaCampo("CheckBox49", CAMPO(Slu.TraveTbs2.VeConnessioni));
        Spunta("CheckBox50", t, "Considera e verifica effetti della viscosità");
        LegaCampo("CheckBox50", CAMPO(Slu.TraveTbs2.EffViscosita));
        Spunta("CheckBox53", t, "Considera e verifica effetti del ritiro");
        LegaCampo("CheckBox53", CAMPO(Slu.TraveTbs2.EffRitiro));
        Spunta("CheckBox54", t, "Inserire sempre Croci di S.Andrea");
        LegaCampo("CheckBox54", CAMPO(Slu.TraveTbs2.CrociSAndrea));
        // Same caption as CheckBox30 on the SER sheet but a field of its own in TraveTbs2, so the
        // two beam types are set independently.
        Spunta("CheckBox56", t, "Impedire che il passo della reticolare scenda oltre il valore per cui si ha "
                                "l'area equivalente massima (per la resistenza al taglio)");
        LegaCampo("CheckBox56", CAMPO(Slu.TraveTbs2.PassOtt));
        Spunta("CheckBox62", t, "Analisi con spettro elastico");
        LegaCampo("CheckBox62", CAMPO(Slu.TraveTbs2.AnalSpettrEla));
        Spunta("CheckBox65", t, "Modifica greca per verifica a deformabilità");
        LegaCampo("CheckBox65", CAMPO(Slu.TraveTbs2.ModGrecaDefo));
        Numero("EditEx24", t, "Distanza prima staffa", 0, 1000000, true, "mm");
        LegaCampo("EditEx24", CAMPO(Slu.TraveTbs2.Dist_I_Staffa));
        // Chords and diagonals each have their own Beta, so changing one leaves the stability
        // check of the other as it was.
        Numero("EditEx25", t, "Verifiche di Stabilità Correnti: Coeff. Beta", 0, 1000000, false);
        LegaCampo("EditEx25", CAMPO(Slu.TraveTbs2.Coef_Beta_Corr));
        Numero("EditEx27", t, "Verifiche di Stabilità Diagonali: Coeff. Beta", 0, 1000000, false);
        LegaCampo("EditEx27", CAMPO(Slu.TraveTbs2.Coef_Beta_Diag));
        Spunta("CheckBox55", t, "Considera contributo armatura traliccio alle estremità");
        LegaCampo("CheckBox55", CAMPO(Slu.TraveTbs2.ConsContrTral));
        // As a cotangent, the range from 1 to 2.5 covers 45 degrees down to about 21.8.
        // zeroAmmesso is a setting apart from the range, so it is switched off as well to keep 0
        // out.
        Numero("EditEx28", t, "Taglio, Schema a traliccio : Cotangente Inclinazione Puntone CLS ([Min=1 - Max=2.5)]",
               1, 2.5, false)
            .zeroAmmesso = false;
        LegaCampo("EditEx28", CAMPO(Slu.TraveTbs2.CtgTetaMin));
        // A factor from 1 to 10, with zero ruled out in the same way as for EditEx28.
        Numero("EditEx31", t, "FS deformabilità in fase 1 ([Min=1 - Max=10)]", 1, 10, false).zeroAmmesso = false;
        LegaCampo("EditEx31", CAMPO(Slu.TraveTbs2.FsDefFase1));
    }

    // Looks the active sheet up in a table of help topics. The SER and TBS sheets have no row, so
    // ctx stays 0 for them. The loop does not stop at a match and a later row would win, so a
    // sheet should be listed once.
    void SettaContext() override
    {
        static const std::pair<const char*, int> h[] = {{"TS_Travi_CA_ArmLon", 101}, {"TabSheet7", 102},
                                                        {"TabSheet10", 103},         {"TabSheet28", 104},
                                                        {"TS_Acciaio", 105},         {"TS_Travi_Legno", 106}};
        int ctx = 0;
        for (const auto& [f, n] : h)
            if (FoglioAttivo(f))
                ctx = n;
        SetHelp(ctx);
    }

    // Works in three steps: set what depends on the design code, let the base class process p,
    // then correct the two cotangents. Moving the last step before the base call would let the
    // base class replace the corrected values.
    void VisualizzaDati(TPreferenzeVerifiche& p) override
    {
        Mostra({"EditEx2", "EditEx3", "EditEx6", "EditEx7", "EditEx10", "EditEx11"}, Cod() != vantor::TNormativa::Eurocodici);
        // CheckBox4 is the first tick of the Frequente row and CheckBox3 the third of the
        // Caratteristica row, the same two positions that the slab page disables under these
        // codes.
        Abilita({"CheckBox4", "CheckBox3"}, !Cod56());
        Mostra({"SpeedButton1", "SpeedButton2"}, Cod56());
        // Counted from 0 the columns are Dist. min, Dist. max, Passo Iter, Ø min and Ø max, so
        // index 4 is the maximum stirrup diameter. It is shown for Eurocodici and the Cod56 codes
        // and hidden otherwise.
        G("SG_Tra_CA_Staffe").colonne[4].visibile = Cod() == vantor::TNormativa::Eurocodici || Cod56();
        // The list of codes with a combined shear and torsion check is kept in checkdata, so this
        // page does not name them.
        C("CheckBox64").abilitato = checkdata::NormativaConTaglioTorsione(Cod());
        C("EditEx1").abilitato = Cod56();
        C("CheckBox61").abilitato = Cod() == vantor::TNormativa::DM2018 && c_.Modello.ClasseDuttilita == 4;
        C("ChBx_RES_UsaEC3_6_41").abilitato = Cod() == vantor::TNormativa::Eurocodici;
        TPagina::VisualizzaDati(p);
        // The test reads back the state set from Cod56 above. Disabling EditEx1 for some other
        // reason would therefore also reset both cotangents.
        if (!C("EditEx1").abilitato) {
            // Outside codes 5 and 6 the strut inclination is not offered: 1.
            C("EditEx14").valore = 1;
            // Equal minimum and maximum leave a single inclination, 45 degrees for a cotangent of
            // 1. The change is made in the controls; this step does not write to p.
            C("EditEx15").valore = 1;
        }
    }

    // The first nine calls cover the three concrete SLE rows, the next three the SER deflection
    // ratios, and the last one the stirrup spacing. A new edit that depends on a tick needs a line
    // here.
    void AttivaEdit() override
    {
        auto on = [&](const char* cb) { return C(cb).spunta; };
        Abilita({"EditEx2", "EditEx3"}, on("CheckBox1"));
        Abilita({"EditEx4"}, on("CheckBox2"));
        Abilita({"EditEx5"}, on("CheckBox3"));
        Abilita({"EditEx6", "EditEx7"}, on("CheckBox4"));
        Abilita({"EditEx8"}, on("CheckBox5"));
        Abilita({"EditEx9", "SpeedButton1"}, on("CheckBox6"));
        Abilita({"EditEx10", "EditEx11"}, on("CheckBox7"));
        Abilita({"EditEx12"}, on("CheckBox8"));
        Abilita({"EditEx13", "SpeedButton2"}, on("CheckBox9"));
        Abilita({"EditEx26"}, on("CheckBox43"));
        Abilita({"EditEx30"}, on("CheckBox47"));
        Abilita({"EditEx34"}, on("CheckBox52"));
        Abilita({"EditEx29"}, on("CheckBox61"));
    }

protected:
    // AttivaEdit runs whichever control was clicked, so a new pair of tick and edit needs no
    // branch here.
    void Click(const std::string& nome) override
    {
        // Uses the same test as VisualizzaDati, so a change of the rule has to be made in both
        // places.
        if (nome == "CheckBox41")
            C("CheckBox64").abilitato = checkdata::NormativaConTaglioTorsione(Cod());
        AttivaEdit();
    }
};

} // namespace

// Gives other files access to the page class, which is hidden in the unnamed namespace; ownership
// passes to the caller through the unique_ptr.
std::unique_ptr<TFramePrefVer> CreaPaginaTrave(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_Trave>(c);
}

} // namespace prefs
