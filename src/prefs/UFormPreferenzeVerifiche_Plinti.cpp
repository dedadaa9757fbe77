// The plinth page: the frame of the plinth-check preferences (pads, sockets,
// piles, micropile anchorage, bearing capacity, serviceability, strata)
// bound to the plinth block of the record.
#include <cmath>
#include <cstring>

#include "prefs/UCampiPiano.h"
#include "prefs/UPaginePreferenze.h"

namespace prefs {

namespace {

// Fields of the plinth block by their offset in its 799 bytes.
template <class T>
T Leggi(const TPreferenzeVerifiche& p, int off)
{
    // Copying the bytes instead of casting the pointer avoids misaligned access and aliasing
    // trouble, since a field may start at any offset. T must be trivially copyable and have
    // exactly the stored type, and off + sizeof(T) must stay within the block.
    T v;
    std::memcpy(&v, p.Plinti.b + off, sizeof v);
    return v;
}
// Callers should name T explicitly. In Scrivi(p, off, 1) the literal would deduce int and four
// bytes would be written, overwriting the three that follow a one-byte field.
template <class T>
void Scrivi(TPreferenzeVerifiche& p, int off, T v)
{
    std::memcpy(p.Plinti.b + off, &v, sizeof v);
}

// Offsets of the combination blocks of the serviceability sheet.
constexpr int SleRara = plinti::Sle_Rara, SleFreq = plinti::Sle_Freq, SlePerm = plinti::Sle_Perm;

// The order matters twice: the position in this list is what gets stored as the calculation type,
// and the Nspt theory must remain last because TogliTeoriaNspt removes the final entry.
const std::vector<std::string> Teorie = {"Bowles", "Kerisel - Caqout", "Terzaghi", "Lancellotta",
                                         "Prove in sito (Qc)", "Prove in sito (Nspt)"};

// Unlike the other two pages, this one has no named fields to bind: the private helpers create a
// control and bind it to a byte offset in the plinth block, converting between the control's value
// and the stored type. VisualizzaDati and Click share TogliTeoriaNspt and ApplicaAncoraggio, so a
// loaded record and a user's choice lead to the same state.
class TFormPreferenzeVerifiche_Plinti : public TPagina {
public:
    explicit TFormPreferenzeVerifiche_Plinti(const TContestoModello& c) : TPagina(TTipoPagina::TP_Plinti, c)
    {
        Foglio("Armature", "Armature");
        Foglio("ArmaturePali", "Armature Pali");
        Foglio("Ancoraggio", "Ancoraggio micropali");
        Foglio("SLU", "SLU");
        Foglio("SLE", "SLE");
        Foglio("Strati", "Strati");

        const auto diam = Numeri(6, 32, 2);
        const std::string a = "Armature";
        ListaByte("ComboBox1", a, "Ø min armatura", diam, plinti::DiamMinArm);
        ListaByte("ComboBox2", a, "Ø max armature", diam, plinti::DiamMaxArm);
        NumByte("EditEx35", a, "Dist. max barre", 5, 255, "[cm]", plinti::DistStaffeVert);
        SpuntaByte("CheckBox3", a, "Progetto plinto in campo elastico", plinti::Prog_Camp_El);
        ListaByte("ComboBox3", a, "Ø", diam, plinti::DiamStaffe);
        NumByte("EditEx40", a, "Dist. max staffe", 10, 100, "[cm]", plinti::DistStaffe);
        Radio("RG_TipoParete", a, "Tipo parete", {"Ruvida", "Liscia"});
        // The record counts wall types from 1 and the buttons from 0. A stored 2 gives 2 - 1 = 1,
        // Liscia; a stored 0 gives -1, no button selected. On the way back only index 0 becomes 1,
        // anything else becomes 2.
        LegaGenerico(
            "RG_TipoParete", [](const TPreferenzeVerifiche& p) { return Leggi<uint8_t>(p, plinti::TipoParete) - 1.0; },
            [](TPreferenzeVerifiche& p, double v) { Scrivi<uint8_t>(p, plinti::TipoParete, v == 0 ? 1 : 2); });
        ListaByte("ComboBox5", a, "Ø min", diam, plinti::DiamMinArmBic);
        ListaByte("ComboBox6", a, "Ø max orizzontale", diam, plinti::DiamMaxArmBic);
        ListaByte("ComboBox7", a, "Ø max verticale", diam, plinti::DiamMaxArmBicVert);
        NumByte("EditEx1", a, "Dist. max orizz.", 10, 50, "[cm]", plinti::DistMaxOrizBic);
        NumByte("EditEx2", a, "Dist. max vert.", 10, 50, "[cm]", plinti::DistMaxVerBic);
        NumByte("EditEx42", a, "Armatura non di calcolo", 0, 100, "[%]", plinti::Percentuale);
        Radio("RG_Rete", a, "Armatura supplementare", {"Rete elettrosaldata", "Non di calcolo"});
        // The flag and the button order are opposite: a nonzero PresenzaRete selects button 0, the
        // welded mesh, and button 0 is written back as 1.
        LegaGenerico(
            "RG_Rete", [](const TPreferenzeVerifiche& p) { return Leggi<uint8_t>(p, plinti::PresenzaRete) ? 0.0 : 1.0; },
            [](TPreferenzeVerifiche& p, double v) { Scrivi<uint8_t>(p, plinti::PresenzaRete, v == 0 ? 1 : 0); });
        ListaByte("ComboBox4", a, "Ø min armatura", diam, plinti::DiamRete);
        NumByte("EditEx39", a, "Maglia minima ", 5, 100, "[cm]", plinti::MagliaMin);
        NumByte("EditEx38", a, "Maglia massima", 5, 100, "[cm]", plinti::MagliaMax);
        NumByte("EditEx37", a, "Armatura flessione", 0, 100, "[%]", plinti::PercRete);

        const std::string pl = "ArmaturePali";
        ListaByte("ComboBox8", pl, "Ø min armatura", diam, plinti::Palo_DiamMin);
        ListaByte("ComboBox9", pl, "Ø max armature", diam, plinti::Palo_DiamMax);
        SpuntaByte("CheckBox2", pl, "Armatura uniforme", plinti::Palo_ArmUniforme);
        Numero("EditEx14", pl, "Num minimo", 4, 200, true);
        // This count occupies two bytes in the record, so NumByte cannot serve it. lround gives
        // the nearest integer where a plain cast would cut the fraction off.
        LegaGenerico(
            "EditEx14", [](const TPreferenzeVerifiche& p) { return double(Leggi<int16_t>(p, plinti::Palo_NumMinLong)); },
            [](TPreferenzeVerifiche& p, double v) { Scrivi<int16_t>(p, plinti::Palo_NumMinLong, static_cast<int16_t>(std::lround(v))); });
        ListaByte("ComboBox10", pl, "Ø armatura", diam, plinti::Palo_DiamStaf);
        NumByte("EditEx18", pl, "Passo minimo", 1, 255, "[cm]", plinti::Palo_DistMinStaf);
        NumByte("EditEx19", pl, "Passo massimo", 1, 255, "[cm]", plinti::Palo_DistMaxStaf);

        const std::string an = "Ancoraggio";
        // The items are the type numbers 1 to 5, so the type is the selected index plus one;
        // ApplicaAncoraggio relies on that.
        ListaByte("ComboBox12", an, "Tipologia", Numeri(1, 5), plinti::PaloAnc_TipoAncor);
        NumByte("EditEx8", an, "Num. tondini", 0, 255, "", plinti::PaloAnc_NumTond);
        ListaByte("ComboBox13", an, "Ø", Numeri(8, 32, 2), plinti::PaloAnc_FiTondAnc);
        Numero("EditEx9", an, "Spessore piastra", 0, 1000000, true, "[mm]");
        LegaGenerico(
            "EditEx9", [](const TPreferenzeVerifiche& p) { return double(Leggi<int32_t>(p, plinti::PaloAnc_SpessPiastra)); },
            [](TPreferenzeVerifiche& p, double v) { Scrivi<int32_t>(p, plinti::PaloAnc_SpessPiastra, static_cast<int32_t>(std::lround(v))); });
        // One edit for the circular plate's diameter and the rectangular plate's side.
        Numero("EditEx11", an, "Diam. piastra", 0, 1000000, false, "[mm]");
        // One entry is written to two fields of different type: 250.4 goes into the circular
        // diameter as 250 and into the rectangular side as 250.4. Reading uses the side only,
        // because the float keeps the fraction. Both must be written together, or the two plate
        // shapes would disagree.
        LegaGenerico(
            "EditEx11", [](const TPreferenzeVerifiche& p) { return double(Leggi<float>(p, plinti::PaloAnc_Lato_PiastraRett)); },
            [](TPreferenzeVerifiche& p, double v) {
                Scrivi<int32_t>(p, plinti::PaloAnc_Diam_PiastraCirc, static_cast<int32_t>(std::lround(v)));
                Scrivi<float>(p, plinti::PaloAnc_Lato_PiastraRett, static_cast<float>(v));
            });

        const std::string u = "SLU";
        Radio("RadioGroup1", u, "Teoria calcolo Carico limite", Teorie);
        // Index 0 is Bowles and index 5 the Nspt theory, in the order of Teorie.
        LegaIndice("RadioGroup1", [](TPreferenzeVerifiche& p) { return &p.Plinti.b[plinti::Slu_TipoCalcolo]; });
        Radio("RadioGroup2", u, "Tipologia palo", {"Trivellato", "Infisso"});
        LegaIndice("RadioGroup2", [](TPreferenzeVerifiche& p) { return &p.Plinti.b[plinti::Slu_TipoPalo]; });
        NumFloat("EditEx10", u, "q", 0, 1000000, "daN/cmq", plinti::Slu_CarDistCamp).hint = "Carico distribuito sul piano campagna";
        NumFloat("EditEx17", u, "eta", 0, 1000000, "", plinti::Slu_EffPali).hint = "Efficenza della palificata";
        SpuntaByte("CheckBox1", u, "Computare forze cinematiche sui pali (OPCM 3274 3.3.2.b)", plinti::Slu_ComputaForzeCinematiche);
        NumFloat("EditEx7", u, "Coeff. Sic. Minimo QlimV plinti su pali", 1, 1000000, "", plinti::Slu_CoeffSic_QlimV_Pali).zeroAmmesso = false;
        // NumFloat returns the control, which allows a starting value, a hint or another property
        // to be set in the same statement.
        NumFloat("EditEx12", u, "Cot(θ) min", 1, 30, "", plinti::Slu_CotTetaMin).valore = 1;
        NumFloat("EditEx13", u, "Cot(θ) max", 1, 30, "", plinti::Slu_CotTetaMax).valore = 1;
        SpuntaByte("CheckBox4", u, "Modello di plinto non isolato", plinti::Slu_ConsideraPlintoNonIsolato);

        const std::string s = "SLE";
        // The three rows differ only in the base offset of their combination block; the field
        // offsets within a block are the same.
        RigaSlePlinto(s, SleRara, "CheckBox23", "EditEx33", "EditEx34", "CheckBox25", "EditEx36", "Caratteristica");
        RigaSlePlinto(s, SleFreq, "CheckBox26", "EditEx3", "EditEx4", "CheckBox28", "EditEx5", "Frequente");
        RigaSlePlinto(s, SlePerm, "CheckBox29", "EditEx41", "EditEx6", "CheckBox31", "EditEx44", "Quasi permanente");
        PulsanteFessura("SpeedButton11", s, 1, 1, "EditEx3", "EditEx4");
        PulsanteFessura("SpeedButton2", s, 2, 1, "EditEx5");
        PulsanteFessura("SpeedButton1", s, 1, 2, "EditEx41", "EditEx6");
        PulsanteFessura("SpeedButton3", s, 2, 2, "EditEx44");

        const std::string st = "Strati";
        Lista("ComboBox11", st, "Colonna stratigrafica", c.ColonneStrati);
        {
            // Column Ns is item Ns - 1; no selection stores 0.
            TLegame l;
            l.controllo = "ComboBox11";
            l.get = [](const TPreferenzeVerifiche& p) { return double(Leggi<int32_t>(p, plinti::Strati_Ns)); };
            l.set = [](TPreferenzeVerifiche& p, double v) { Scrivi<int32_t>(p, plinti::Strati_Ns, static_cast<int32_t>(v)); };
            // The offset turns the item index into the column number: index 2 stands for column 3,
            // and the index -1 of an empty selection gives -1 + 1 = 0.
            l.offsetIndice = 1;
            Lega(std::move(l));
        }
        Radio("RG_Kw", st, "Modulo reazione orizzontale", {"Variabile", "Costante"});
        LegaIndice("RG_Kw", [](TPreferenzeVerifiche& p) { return &p.Plinti.b[plinti::Strati_KwCost]; });
        // Stored as a float like the other NumFloat fields, but entered as a whole number.
        NumFloat("EditEx16", st, "Modulo reazione orizzontale", 1, 1000000, "daN/cm³", plinti::Strati_Kw).intero = true;
    }

    void SettaContext() override
    {
        static const std::pair<const char*, int> h[] = {{"Armature", 129}, {"ArmaturePali", 130},
                                                        {"Ancoraggio", 131}, {"SLU", 132},
                                                        {"SLE", 133},        {"Strati", 134}};
        int ctx = 0;
        for (const auto& [f, n] : h)
            if (FoglioAttivo(f))
                ctx = n;
        SetHelp(ctx);
    }

    void VisualizzaDati(TPreferenzeVerifiche& p) override
    {
        const auto& m = c_.Modello;
        // SLU is the default caption; Norm1 with MetodoVerifica 1 changes it to TA, the Cod56()
        // codes with MetodoVerifica 0 to SLV.
        std::string slu = "SLU";
        if (Cod() == vantor::TNormativa::Norm1 && m.MetodoVerifica == 1)
            slu = "TA";
        else if (Cod56() && m.MetodoVerifica == 0)
            slu = "SLV";
        F("SLU").caption = slu;
        F("SLE").visibile = m.MetodoVerifica == 0;
        C("CheckBox1").visibile = m.MetodoVerifica == 0;
        const bool c2 = Cod() == vantor::TNormativa::Norm2;
        // The same four fields carry two meanings. Under Norm2 they are safety coefficients
        // between 1 and 10; under other codes they are multipliers of fck or fyk between 0 and 1.
        // Caption and limits must change together, and before the base call, so that they already
        // suit the code when the record is processed. The two coefficients of the Caratteristica
        // row are not in the list and keep the multiplier form.
        for (const char* e : {"EditEx3", "EditEx4", "EditEx41", "EditEx6"}) {
            TControllo& c = C(e);
            const bool cls = std::string(e) == "EditEx3" || std::string(e) == "EditEx41";
            c.caption = c2 ? (cls ? "Coefficente sicurezza cls" : "Coefficente sicurezza acciaio")
                           : (cls ? "Coefficente moltiplicativo fck" : "Coefficente moltiplicativo fyk");
            c.min = c2 ? 1 : 0;
            c.max = c2 ? 10 : 1;
        }
        Mostra({"SpeedButton11", "SpeedButton1", "SpeedButton2", "SpeedButton3"}, c2);
        if (Cod() == vantor::TNormativa::Eurocodici)
            Mostra({"EditEx33", "EditEx34", "EditEx3", "EditEx4", "EditEx41", "EditEx6"}, false);
        // This must follow the general visibility rule above, which has just hidden the crack
        // buttons for every code but Norm2; here they are shown again. The stress buttons remain
        // hidden.
        if (Cod() == vantor::TNormativa::DM2008) {
            Abilita({"CheckBox25", "EditEx36", "CheckBox26", "EditEx3", "EditEx4"}, false);
            Mostra({"SpeedButton2", "SpeedButton3"}, true);
        }
        TPagina::VisualizzaDati(p);
        // Bored piles offer no in-situ Nspt theory.
        if (C("RadioGroup2").indice == 0)
            TogliTeoriaNspt();
        // Brings the bar and plate edits in line with the loaded anchorage type, as Click does
        // when the user picks another.
        ApplicaAncoraggio(C("ComboBox12").indice);
        C("EditEx16").abilitato = true;
        AttivaEdit();
    }

    void LeggeDati(TPreferenzeVerifiche& p) override
    {
        TPagina::LeggeDati(p);
        // After the base call, so this value is the one that remains: Liscia and an empty
        // selection (-1) both end as 2, while Ruvida keeps what the base call left.
        if (C("RG_TipoParete").indice != 0)
            Scrivi<uint8_t>(p, plinti::TipoParete, 2);
    }

    void AttivaEdit() override
    {
        // Button 0 is the welded mesh, so its diameter, mesh sizes and percentage are open only
        // with that choice.
        const bool rete = C("RG_Rete").indice == 0;
        Abilita({"ComboBox4", "EditEx39", "EditEx38", "EditEx37"}, rete);
        // DM2008 is left out because VisualizzaDati has disabled part of these edits for it, and
        // enabling them here would undo that on the next click.
        if (Cod() != vantor::TNormativa::DM2008) {
            Abilita({"EditEx33", "EditEx34", "EditEx3", "EditEx4", "EditEx41", "EditEx6", "EditEx36"}, true);
        }
    }

protected:
    void Click(const std::string& nome) override
    {
        if (nome == "ComboBox12")
            ApplicaAncoraggio(C("ComboBox12").indice);
        // Switching to bored piles drops the Nspt theory; switching to driven piles restores the
        // full list if it was shortened. The remaining entries keep their positions, so the
        // current index still points to the same theory.
        if (nome == "RadioGroup2") {
            TControllo& t = C("RadioGroup1");
            if (C("RadioGroup2").indice == 0)
                TogliTeoriaNspt();
            else if (t.voci.size() < Teorie.size())
                t.voci = Teorie;
        }
        AttivaEdit();
    }

private:
    // The size test makes repeated calls harmless: once the list is down to five entries nothing
    // more is removed. A selection on the dropped entry moves to the new last one, so index 5
    // becomes 4, "Prove in sito (Qc)".
    void TogliTeoriaNspt()
    {
        TControllo& t = C("RadioGroup1");
        if (t.voci.size() == Teorie.size())
            t.voci.pop_back();
        if (t.indice >= static_cast<int>(t.voci.size()))
            t.indice = static_cast<int>(t.voci.size()) - 1;
    }

    // Type 1 has neither bars nor plate; 2 and 3 bars; 4 a circular and 5 a
    // rectangular plate.
    void ApplicaAncoraggio(int indice)
    {
        // An empty selection, index -1, gives type 0 and returns at once, leaving the edits as
        // they were.
        const int tipo = indice + 1;
        if (tipo < 1 || tipo > 5)
            return;
        const bool barre = tipo == 2 || tipo == 3;
        const bool piastra = tipo == 4 || tipo == 5;
        // Bars and plate exclude each other, and type 1 disables both groups. Types 1 to 3 do not
        // touch the plate caption, which keeps its last text.
        Abilita({"EditEx8", "ComboBox13"}, barre);
        Abilita({"EditEx9", "EditEx11"}, piastra);
        if (tipo == 4)
            C("EditEx11").caption = "Diam. piastra";
        else if (tipo == 5)
            C("EditEx11").caption = "Lato piastra";
    }

    void ListaByte(const std::string& n, const std::string& f, const std::string& cap, std::vector<std::string> voci,
                   int off)
    {
        // The list starts with nothing selected. The binding works with the number in the item, so
        // choosing "16" stands for 16 and not for its position 5. The lambda captures off by value
        // because it outlives this call.
        Lista(n, f, cap, std::move(voci)).indice = -1;
        LegaVoceNumero(n, [off](TPreferenzeVerifiche& p) { return &p.Plinti.b[off]; });
    }
    void NumByte(const std::string& n, const std::string& f, const std::string& cap, double min, double max,
                 const std::string& unita, int off)
    {
        // One byte holds the value, so max must not exceed 255 and min must not be negative.
        Numero(n, f, cap, min, max, true, unita);
        LegaCampo(n, [off](TPreferenzeVerifiche& p) { return &p.Plinti.b[off]; });
    }
    void SpuntaByte(const std::string& n, const std::string& f, const std::string& cap, int off)
    {
        Spunta(n, f, cap);
        // Any nonzero byte reads as ticked, but only 1 or 0 is written back.
        LegaGenerico(
            n, [off](const TPreferenzeVerifiche& p) { return p.Plinti.b[off] ? 1.0 : 0.0; },
            [off](TPreferenzeVerifiche& p, double v) { p.Plinti.b[off] = v != 0; });
    }
    // The value passes between the control's double and the record's four-byte float, so about
    // seven significant digits survive. The control is returned for further settings.
    TControllo& NumFloat(const std::string& n, const std::string& f, const std::string& cap, double min, double max,
                         const std::string& unita, int off)
    {
        Numero(n, f, cap, min, max, false, unita);
        LegaGenerico(
            n, [off](const TPreferenzeVerifiche& p) { return double(Leggi<float>(p, off)); },
            [off](TPreferenzeVerifiche& p, double v) { Scrivi<float>(p, off, static_cast<float>(v)); });
        return C(n);
    }
    // Builds one combination row by adding the field offsets to base. The captions are those of
    // the multiplier form; VisualizzaDati rewrites them for the Frequente and Quasi permanente
    // coefficients. The row name goes into the hints, since the captions are equal in all three
    // rows.
    void RigaSlePlinto(const std::string& f, int base, const char* cbT, const char* edCls, const char* edTon,
                       const char* cbF, const char* edAmp, const std::string& riga)
    {
        SpuntaByte(cbT, f, "Tensioni di esercizio", base + plinti::TensioniEse);
        NumFloat(edCls, f, "Coefficente moltiplicativo fck", 0, 1, "", base + plinti::CoefTensLimCls).hint = riga;
        NumFloat(edTon, f, "Coefficente moltiplicativo fyk", 0, 1, "", base + plinti::CoefTensLimTon).hint = riga;
        SpuntaByte(cbF, f, "Fessurazione", base + plinti::Fessurazione);
        NumFloat(edAmp, f, "Ampiezza massima della fessura", 0, 1000000, "mm", base + plinti::AmpiezzaMax).hint = riga;
        C(cbT).hint = riga;
        C(cbF).hint = riga;
    }
};

} // namespace

// Gives the caller ownership of the page through its base type.
std::unique_ptr<TFramePrefVer> CreaPaginaPlinti(const TContestoModello& c)
{
    return std::make_unique<TFormPreferenzeVerifiche_Plinti>(c);
}

} // namespace prefs
