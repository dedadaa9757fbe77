// The general page: capacity design, regularity, damage-limitation drift,
// pounding, serviceability drift, buckling mode, infills, ductility and the
// cyclic shear reduction. Options the model cannot use are disabled and
// stored off.
#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

// An entry's position in the list is what gets saved, so reordering entries changes the meaning of
// stored preferences. "b)" sits at index 2 here, and IndiceB() has to agree with that.
const std::vector<std::string> LimitiCodice6 = {
    "a1) Tamponature fragili ( dr ≤ 0.005 h )", "a2) Tamponature duttili ( dr ≤ 0.0075 h )",
    "b) Tamponamenti progettati con ( dr ≤ drp ≤ 0.01 h )",
    "c) Struttura portante in muratura ordinaria ( dr ≤ 0.002 h )",
    "d) Struttura portante in muratura armata ( dr ≤ 0.003 h )"};
// Shown for every code other than DM2018. "b)" is at index 1 in this list, and with four entries
// instead of five a stored position of 4 has no match here.
const std::vector<std::string> LimitiAltri = {
    "a) Tamponamenti collegati rigidamente ( dr ≤ 0.005 h )",
    "b) Tamponamenti progettati con ( dr ≤ drp ≤ 0.01 h )",
    "c) Struttura portante in muratura ordinaria ( dr ≤ 0.003 h )",
    "d) Struttura portante in muratura armata ( dr ≤ 0.004 h )"};

// The constructor declares the controls and binds the plain ones to their preference fields. The
// hierarchy boxes, the drift limit, Drp and the buckling mode have no binding, because their
// stored form depends on the code or on several flags, so VisualizzaDati and LeggeDati convert
// them by hand and must stay mirror images. Enabling is done in two stages: VisualizzaDati applies
// what the model permits, and AttivaEdit then applies what the current ticks permit.
class TFormPreferenzeVerifiche_Varie : public TPagina {
public:
    explicit TFormPreferenzeVerifiche_Varie(const TContestoModello& c) : TPagina(TTipoPagina::TP_DatiGenerali, c)
    {
        Foglio("Varie", "Dati generali");
        Foglio("Spostamenti", "Spostamenti");
        const std::string f = "Varie", s = "Spostamenti";
        Lista("CB_GerRes", f, "Gerarchia resistenze", {"Ignora", "Solo verifica", "Progetta e verifica"});
        Spunta("CheckBox11", f, "Considera ultimo piano").hint = "Acciaio";
        Lista("ComboBox2", f, "Direzione sisma", {"Sisma X e sisma Y", "Sisma X + sisma Y"});
        Spunta("CheckBox12", f, "Esegui la verifica").hint = "Controllo regolarità";
        LegaCampo("CheckBox12", CAMPO(Varie.ControlloRegolatita_Esegui), true);
        Spunta("CheckBox13", f, "Visualizza i risultati anche se la verifica è positiva");
        LegaCampo("CheckBox13", CAMPO(Varie.ControlloRegolatita_VisSempreIlForm));
        Spunta("CheckBox14", f, "Stima tipologia costruzioni in C.A.");
        LegaCampo("CheckBox14", CAMPO(Varie.ControlloRegolatita_StimaTipologia));
        Spunta("CheckBox4", f, "Calcola Ls dall'effettiva distribuzione di massa").hint =
            "Calcolo per strutture non rettangolari (EC 8 - 4.2.3.2 (6) - formula 4.1b)";
        LegaCampo("CheckBox4", CAMPO(Varie.ControlloRegolatita_LsAvanzato));
        Spunta("CB_EffImperf", f, "Controlla effetto imperfezioni (solo per strutture in acciaio)").hint =
            "Effettua il controllo sulle imperfezioni delle strutture in acciaio (Punto 4.2.3.5 - NTC)";
        LegaCampo("CB_EffImperf", CAMPO(Varie.ControlloRegolatita_EffettoImperfezioni));
        Spunta("CB_CoefTeta", f, "Calcola coefficienti per non linearità geometrica");
        LegaCampo("CB_CoefTeta", CAMPO(Varie.CalcolaCoeffTeta));
        // Left empty because the number of modes belongs to the model; VisualizzaDati fills in the
        // items, and until then the index is -1.
        Lista("ComboBox5", f, "Numero modo da utilizzare", {});
        Lista("ComboBox6", f, "Modello di calcolo tamponamenti",
              {"Modello con analisi plastica", "Modello cerniera-cerniera"});
        LegaIndice("ComboBox6", CAMPO(Varie.ModelloTamponamenti));
        Lista("ComboBox8", f, "Valutazione azione sismica",
              {"Formule semplificate per strutture a telai", "Spettri di risposta di piano"});
        LegaIndice("ComboBox8", CAMPO(Varie.ValutazioneAzioneSismicaTamponamenti));
        Lista("ComboBox7", f, "Verifica di duttilità",
              {"Ignora", "1) Progetta dettagli", "2) Incrementa confinamento", "3) Ottimizza progettazione (1+2)",
               "4) Solo verifica"});
        LegaIndice("ComboBox7", CAMPO(Varie.TipoVerificaDuttilita), 0, true);
        Spunta("CheckBox9", f, "Considera riduzione condizioni cicliche").hint =
            "Verifica a taglio combinazioni sismiche";
        LegaCampo("CheckBox9", CAMPO(Varie.VerTaglio_C8_7_2_8), true);

        Spunta("CheckBox5", s, "Visualizza i risultati anche se le verifiche sono positive");
        LegaCampo("CheckBox5", CAMPO(Sld.VisSempreIlForm));
        Spunta("CheckBox68", s, "Esegui la verifica degli spostamenti");
        LegaCampo("CheckBox68", CAMPO(Sld.EseguiVerifica), true);
        Lista("ComboBox3", s, "TIPO", {"Impalcato", "Elementi verticali"});
        LegaIndice("ComboBox3", CAMPO(Sld.TipoVerifica));
        Lista("ComboBox4", s, "Considera", {"Solo il 1° modo", "Modi ondulatori"});
        LegaIndice("ComboBox4", CAMPO(Sld.ModoOndulatorio));
        Lista("ComboBox1", s, "Valore limite", {});
        // Deliberately without a binding: LeggeDati writes Drp only when the code is not Norm1,
        // while a bound number would be written back on every save.
        Numero("EditEx37", s, "Drp", 0, 0.01, false).decimali = 5;
        C("EditEx37").hint = "Coefficiente moltiplicativo dell'altezza di piano";
        Spunta("CheckBox6", s, "Esegui la verifica in termini di resistenza");
        LegaCampo("CheckBox6", CAMPO(Sld.EseguiResistenza), true);
        Spunta("CheckBox8", s, "Esegui la verifica").hint = "Verifica a martellamento";
        LegaCampo("CheckBox8", CAMPO(Varie.Esegui_Martellamento), true);
        // Hidden but still bound, so the stored joint thickness is loaded and saved unchanged even
        // though the field is not on view.
        Numero("EditEx6", s, "Spessore giunto", 1, 100, true, "[cm]").visibile = false;
        LegaCampo("EditEx6", CAMPO(Varie.SpessoreGiunto));
        const char* sle[3] = {"Esegui la verifica SLE rare", "Esegui la verifica SLE frequenti",
                              "Esegui la verifica SLE quasi permanenti"};
        const char* cb[3] = {"CheckBox1", "CheckBox2", "CheckBox3"};
        const char* ca[3] = {"EditEx1", "EditEx2", "EditEx3"};
        const char* ac[3] = {"EditEx7", "EditEx5", "EditEx4"};
        const char* at[3] = {"EditEx10", "EditEx9", "EditEx8"};
        // The arrays run in parallel: index 0 is the rare combination, 1 the frequent and 2 the
        // quasi-permanent one. Each pass adds a tick and its three limits, for example CheckBox2
        // with EditEx2, EditEx5 and EditEx9. The bindings below and the table in AttivaEdit repeat
        // this pairing and must change with it.
        for (int i = 0; i < 3; ++i) {
            Spunta(cb[i], s, sle[i]);
            for (const auto& [n, col] : {std::pair{ca[i], "C.A. δ/h"}, {ac[i], "Acciaio δ/h"}, {at[i], "Acciaio Δ/H"}}) {
                TControllo& e = Numero(n, s, std::string("Valore limite ") + col, 0, 0.01, false);
                e.decimali = 5;
                e.hint = "Coefficiente moltiplicativo dell'altezza";
            }
        }
        LegaCampo("CheckBox1", CAMPO(Sld.EseguiVerificaR), true);
        LegaCampo("CheckBox2", CAMPO(Sld.EseguiVerificaF), true);
        LegaCampo("CheckBox3", CAMPO(Sld.EseguiVerificaQ), true);
        LegaCampo("EditEx1", CAMPO(Sld.Drp_ca_r));
        LegaCampo("EditEx2", CAMPO(Sld.Drp_ca_f));
        LegaCampo("EditEx3", CAMPO(Sld.Drp_ca_q));
        LegaCampo("EditEx7", CAMPO(Sld.Drp_acc_r));
        LegaCampo("EditEx5", CAMPO(Sld.Drp_acc_f));
        LegaCampo("EditEx4", CAMPO(Sld.Drp_acc_q));
        LegaCampo("EditEx10", CAMPO(Sld.Drp_acc_rT));
        LegaCampo("EditEx9", CAMPO(Sld.Drp_acc_fT));
        LegaCampo("EditEx8", CAMPO(Sld.Drp_acc_qT));

        TGriglia g;
        g.nome = "StringGridEx1";
        g.foglio = s;
        g.intestazioneRighe = "";
        auto col = [](const char* h, const char* hint, TTipoCella t, int dec) {
            TColonnaGriglia c;
            c.header = h;
            c.hint = hint;
            c.tipo = t;
            c.larghezza = 55;
            c.byte = 4;
            c.decimali = dec;
            return c;
        };
        // Column order is a contract with leggi, scrivi and selezionabile, which address the
        // columns by number.
        g.colonne = {col("Sp.giunto", "Spessore giunto dal lato corrispondente [cm]", TTipoCella::Reale, 1),
                     col("H Edif.", "Altezza dell'edificio adiacente al lato corrispondente [cm]", TTipoCella::Reale, 0),
                     col("Spost. Noto", "Selezionare se è noto lo spostamento dell'edificio adiacente",
                         TTipoCella::Spunta, 0),
                     col("Val. spost.", "Spostamento dell'edificio adiacente (se noto) [cm]", TTipoCella::Reale, 1),
                     col("ΔZ Fond", "Differenza quota fondazioni (edificio adiacente-struttura) [cm] [cm]",
                         TTipoCella::Reale, 1)};
        g.righe = {"X +", "X -", "Y +", "Y -"};
        // The cells need their full size now: with a custom reader, CaricaGriglia only overwrites
        // existing cells and never adds rows, so an empty table would stay empty.
        g.celle.assign(4, std::vector<double>(5, 0.0));
        // Row r is side r of the adjacent-building data, in the order of the row titles. Both
        // callbacks must map each column to the same member, or a load followed by a save would
        // move values between members.
        g.leggi = [](const TPreferenzeVerifiche& p, int r, int k) -> double {
            const auto& e = p.Varie.DatiMartel.E[r];
            switch (k) {
            case 0: return e.V0;
            case 1: return e.V9;
            case 2: return e.B4 ? 1 : 0;
            case 3: return e.V5;
            default: return e.V13;
            }
        };
        g.scrivi = [](TPreferenzeVerifiche& p, int r, int k, double v) {
            auto& e = p.Varie.DatiMartel.E[r];
            switch (k) {
            case 0: e.V0 = static_cast<float>(v); break;
            case 1: e.V9 = static_cast<float>(v); break;
            case 2: e.B4 = v != 0; break;
            case 3: e.V5 = static_cast<float>(v); break;
            default: e.V13 = static_cast<float>(v); break;
            }
        };
        TGriglia& gg = Griglia(std::move(g));
        // The known displacement in column 3 can be edited only while column 2 of the same row is
        // ticked. The test reads the live cell, so it follows a tick at once, before anything is
        // saved.
        gg.selezionabile = [this](int r, int k) { return k != 3 || G("StringGridEx1").celle[r][2] != 0; };
    }

    void SettaContext() override { SetHelp(137); }

    bool Zona() const { return c_.Modello.ZonaSismica; }
    // The hierarchy options need a code other than Norm1, a seismic zone, a ductility class other
    // than 4 and a building that is not an existing one. One failing condition is enough: a
    // seismic DM2018 model of class 4 gives false.
    bool GerResAttiva() const
    {
        return !(Cod() == vantor::TNormativa::Norm1 || !Zona() || c_.Modello.ClasseDuttilita == 4 || c_.Esistente);
    }
    int IndiceB() const { return Cod() == vantor::TNormativa::DM2018 ? 2 : 1; }

    void VisualizzaDati(TPreferenzeVerifiche& p) override
    {
        const auto& m = c_.Modello;
        // The items must be in place before the stored index is checked against their number
        // further down.
        C("ComboBox1").voci = Cod() == vantor::TNormativa::DM2018 ? LimitiCodice6 : LimitiAltri;
        C("CheckBox68").caption =
            Cod() == vantor::TNormativa::DM2018 ? "Esegui la verifica di rigidezza RIG" : "Esegui la verifica degli spostamenti";
        C("CheckBox68").abilitato = Zona();
        C("CheckBox6").abilitato = Cod56() && Zona() && m.ClasseUso > 2;
        C("CheckBox8").abilitato = Zona() && Cod() != vantor::TNormativa::Norm1 && !m.PresenzaIsolatori;
        // Only a first setting; AttivaEdit later also asks for the tick in CheckBox8.
        C("EditEx6").abilitato = C("CheckBox8").abilitato;
        C("CheckBox12").abilitato = Cod56() && !c_.Esistente && !c_.FlagIeT;
        Abilita({"CB_GerRes", "CheckBox11", "ComboBox2"}, GerResAttiva());
        for (const char* n : {"CheckBox1", "CheckBox2", "CheckBox3"})
            C(n).abilitato = Cod56() && !c_.Esistente;
        // Three modes give the items "1", "2" and "3"; with zero modes the list is empty and
        // nothing can be selected.
        C("ComboBox5").voci = Numeri(1, c_.NumModiBuckling);
        C("ComboBox5").abilitato = c_.Buckling;
        C("ComboBox7").abilitato = Cod() != vantor::TNormativa::Norm1 && Zona() && m.ClasseDuttilita != 4 && !c_.Esistente;
        C("ComboBox8").abilitato = Cod() == vantor::TNormativa::DM2018;
        C("CheckBox9").abilitato = Cod() == vantor::TNormativa::DM2018 && Zona() && m.ClasseDuttilita != 4;
        C("CB_CoefTeta").hint = Cod() == vantor::TNormativa::DM2018 ? "Formula 7.3.3 § 7.3.1 - NTC" : "Formula 7.3.2 § 7.3.1 - NTC";
        // Has to follow the enabling above, since the base class shows some bound ticks and lists
        // according to whether their control is enabled. The unbound controls come after it and
        // are filled in below.
        TPagina::VisualizzaDati(p);

        const bool en = GerResAttiva();
        // Folds two flags into one index: neither gives 0 "Ignora", verification alone gives 1,
        // and both give 2 "Progetta e verifica". LeggeDati sets both flags for index 2, so the sum
        // restores the same choice.
        C("CB_GerRes").indice =
            (p.Varie.Gerarchia_Resistenze_Progetta && en ? 1 : 0) + (p.Varie.Gerarchia_Resistenze_Verifica && en ? 1 : 0);
        C("CheckBox11").spunta = p.Varie.Gerarchia_Resistenze_UltPiaAcc && en;
        C("ComboBox2").indice = p.Varie.Gerarchia_Resistenze_DirezSisma ? 1 : 0;
        const int lim = Cod() == vantor::TNormativa::Norm1 ? p.Sld.ValoreLimiteTA : p.Sld.ValoreLimiteSL;
        // A stored position past the end of the current list is shown as no selection. For
        // example, 4 is valid among the five DM2018 entries but gives -1 with the four others.
        C("ComboBox1").indice = lim < static_cast<int>(C("ComboBox1").voci.size()) ? lim : -1;
        C("EditEx37").valore = p.Sld.Drp;
        // Modes are stored from 1 and listed from 0, so mode 3 selects index 2; a number outside
        // the model's modes selects nothing.
        const int modo = p.Varie.NumModoBuckling - 1;
        C("ComboBox5").indice = modo >= 0 && modo < c_.NumModiBuckling ? modo : -1;
        // Needed again here because the Drp field depends on the index of ComboBox1, which was set
        // only after the base class had done its part.
        AttivaEdit();
    }

    void LeggeDati(TPreferenzeVerifiche& p) override
    {
        TPagina::LeggeDati(p);
        // When the hierarchy is not available, all four flags are stored as false, whatever the
        // controls still show.
        const bool en = C("CB_GerRes").abilitato;
        const int g = C("CB_GerRes").indice;
        p.Varie.Gerarchia_Resistenze_Progetta = g == 2 && en;
        p.Varie.Gerarchia_Resistenze_Verifica = (g == 1 || g == 2) && en;
        p.Varie.Gerarchia_Resistenze_UltPiaAcc = C("CheckBox11").spunta && en;
        p.Varie.Gerarchia_Resistenze_DirezSisma = C("ComboBox2").indice == 1 && en;
        // No selection is -1, which would turn into 255 in the one-byte field; it is stored as 0
        // instead.
        const int lim = std::max(0, C("ComboBox1").indice);
        // Only the limit of the active code family is written, so the other one keeps its earlier
        // value if the code is switched. Drp is likewise left alone under Norm1.
        if (Cod() == vantor::TNormativa::Norm1) {
            p.Sld.ValoreLimiteTA = static_cast<uint8_t>(lim);
        } else {
            p.Sld.ValoreLimiteSL = static_cast<uint8_t>(lim);
            p.Sld.Drp = static_cast<float>(C("EditEx37").valore);
        }
        // No selection is stored as 0, which VisualizzaDati turns back into -1.
        p.Varie.NumModoBuckling = C("ComboBox5").indice + 1;
    }

    void AttivaEdit() override
    {
        // A tick counts only while its own box is enabled, so a box the model rules out cannot
        // open the fields that depend on it.
        const auto on = [&](const char* n) { return C(n).spunta && C(n).abilitato; };
        const bool sld = on("CheckBox68");
        Abilita({"ComboBox3", "ComboBox4", "ComboBox1"}, sld);
        // Drp belongs to the "b)" entry alone, whose index varies with the list in use: 2 for
        // DM2018, otherwise 1.
        C("EditEx37").abilitato = Cod() != vantor::TNormativa::Norm1 && sld && C("ComboBox1").indice == IndiceB();
        const bool reg = on("CheckBox12");
        Abilita({"CheckBox13", "CheckBox14", "CB_EffImperf", "CB_CoefTeta"}, reg);
        // Depends on two ticks: the regularity check must be active and the estimate of the
        // building type chosen.
        C("CheckBox4").abilitato = reg && C("CheckBox14").spunta;
        const char* cb[3] = {"CheckBox1", "CheckBox2", "CheckBox3"};
        // Each row lists the limits governed by the tick at the same position in cb.
        const char* ed[3][3] = {{"EditEx1", "EditEx7", "EditEx10"},
                                {"EditEx2", "EditEx5", "EditEx9"},
                                {"EditEx3", "EditEx4", "EditEx8"}};
        for (int i = 0; i < 3; ++i)
            for (const char* e : ed[i])
                C(e).abilitato = C(cb[i]).spunta && C(cb[i]).abilitato;
        C("EditEx6").abilitato = C("CheckBox8").abilitato && C("CheckBox8").spunta;
    }
};

} // namespace

std::unique_ptr<TFramePrefVer> CreaPaginaVarie(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_Varie>(c);
}

} // namespace prefs
