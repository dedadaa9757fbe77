// The floor report's materials chapter: for the floor type, the materials
// its section is made of with the values the checks use. Design strengths
// are the checks' own (MaterialiVerifica, the member checks' timber), so
// the report never states a strength the checks did not apply.
#include <cmath>

#include "modules/pendrel/Pdl_DisegnoSolaio.h"
#include "modules/pendrel/Pdl_LegnoCls.h"
#include "modules/pendrel/Pdl_Relazione.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "modules/pendrel/Pdl_VerificheSecco.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Rtfdoc.h"

namespace pendrel {

namespace {

// The floor module designs new floors: no confidence factor divides the
// strengths of its materials.
constexpr double FattoreConfidenza = 1.0;
// The bars' modulus the section checks take (N/mm²).
constexpr int ModuloBarre = 210000;

// Nominal yield and tensile strengths (N/mm²) for 40 mm < t <= 80 mm of the
// hot-rolled grades (EN 10025-2, as NTC 2018 Tab. 11.3.IX lists them);
// false for another grade.
bool ResistenzeSpessoreOltre40(float fyk, double& fy, double& ft)
{
    // Rounding lets a float that is not exactly whole still meet its case. Grade 275 gives 255 and
    // 410; for another grade fy and ft are left untouched, so the caller must look at the result
    // before using them.
    switch (std::lround(fyk)) {
    case 235: fy = 215, ft = 360; return true;
    case 275: fy = 255, ft = 410; return true;
    case 355: fy = 335, ft = 470; return true;
    default: return false;
    }
}

// A line cut at `n` characters (not bytes).
std::string TagliaRigaMateriale(const std::string& s, std::size_t n)
{
    // c counts characters and i bytes. UTF-8 continuation bytes (10xxxxxx) are not counted, and
    // the loop stops on the first byte of character n + 1, so an accented letter is never split.
    // With n = 2, "èab" stops at byte 3 and returns "èa".
    std::size_t c = 0, i = 0;
    for (; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++c > n)
            break;
    return s.substr(0, i);
}

} // namespace

// The block draws on two sources: class, weight, characteristic strengths and modulus come from
// the model's material, fcd and fctd from MaterialiVerifica on the report's input data. Both have
// to describe the same floor for the lines to belong together.
void TRelazioneSolaio::StampaMaterialeCls()
{
    const auto& c = locClass->MatCLS();
    const auto m = MaterialiVerifica(DatiInputRelazione);
    auto riga = [&](const std::string& voce, double v) { StampaRiga(voce + floatS(v, 1)); };
    StampaRiga("  Classe : " + NomeClasseCls(c.fck(), c.Rck()));
    riga("  Peso proprio cls armato [daN/m³] : ", c.PesoArmato());
    riga("  Resistenza caratteristica cubica Rck [N/mm²] : ", c.Rck());
    riga("  Resistenza caratteristica cilindrica fck [N/mm²] : ", c.fck());
    riga("  Modulo di elasticità normale Ecm [N/mm²] : ", c.Ecm());
    riga("  Fattore di confidenza : ", FattoreConfidenza);
    riga("  Resistenza di calcolo del cls compresso fcd [N/mm²] : ", m.fcd);
    riga("  Resistenza di calcolo del cls teso fctd [N/mm²] : ", m.fctd);
}

// As for the concrete, the design strength comes from MaterialiVerifica and the rest from the
// model's bar material. The modulus is the exception: it is the constant ModuloBarre, so a change
// to the bar material does not move that line.
void TRelazioneSolaio::StampaMaterialeBarre()
{
    const auto& b = locClass->MatBarra();
    const auto m = MaterialiVerifica(DatiInputRelazione);
    auto riga = [&](const std::string& voce, double v) { StampaRiga(voce + floatS(v, 1)); };
    StampaRiga("  Classe :  " + NomeClasseBarre(b.fyk(), b.ftk()));
    riga("  Tensione caratteristica di snervamento fy [N/mm²] : ", b.fyk());
    riga("  Tensione caratteristica di rottura ft [N/mm²] : ", b.ftk());
    riga("  Fattore di confidenza : ", FattoreConfidenza);
    riga("  Resistenza di Calcolo fd [N/mm²] : ", m.fyd);
    StampaRiga("  Modulo elastico  : " + std::to_string(ModuloBarre) + " N/mm²");
}

void TRelazioneSolaio::StampaMaterialeAcciaio()
{
    const auto& a = locClass->MatSteel();
    auto riga = [&](const std::string& voce, double v) { StampaRiga(voce + floatS(v, 1)); };
    StampaRiga("  Classe :  " + NomeClasseAcciaio(a.fyk()));
    riga("  Tensione caratteristica di snervamento fy [N/mm²] : ", a.fyk());
    riga("  Tensione caratteristica di rottura ft [N/mm²] : ", a.ftk());
    // The two rows for thick parts appear only when the grade is in the table. For another grade
    // they are left out, so these zeros never reach the page.
    double fy40 = 0, ft40 = 0;
    if (ResistenzeSpessoreOltre40(a.fyk(), fy40, ft40)) {
        riga("  Tensione caratteristica di snervamento (t>40 mm) fy [N/mm²] : ", fy40);
        riga("  Tensione caratteristica di rottura (t>40 mm) ft [N/mm²] : ", ft40);
    }
    riga("  Modulo di elasticità normale Ecm [N/mm²] : ", a.E());
}

// Prints one block for the beams and one for the planking through the same lambda. Each block
// looks up its own timber, so one may be found while the other is not.
void TRelazioneSolaio::StampaMaterialeLegno()
{
    // Code 3 is the one treated as Eurocode 5 here; it decides only which partial factor is
    // printed.
    const bool eurocodice = locClass->DatiGen().Normativa() == 3;
    auto blocco = [&](const char* titolo, const WdT_MatWood& record, bool fattoreDopo) {
        StampaRiga(titolo, true);
        quarnet::WdT_MatWood img;
        if (!LegnoMembrature(record, img)) {
            // The member checks read the grade from the timber table: a
            // timber they cannot find is not theirs to print.
            StampaRiga("Classe di resistenza non assegnata: il legno non è tra quelli delle tabelle del programma.");
            RigheVuote(1);
            // Leaves the lambda, not the method: if the beams' timber is not found, the planking's
            // block is still printed.
            return;
        }
        const auto w = quarnet::TMatLegno::DaImmagine(img);
        // The member checks' partial factor: the Italian codes' of the
        // material, Eurocode 5's 1.3 solid and 1.25 glued-laminated.
        double gM = w.Lamellare ? 1.45 : 1.5;
        // Under Eurocode the record's GammaM is ignored. Otherwise it replaces the default when it
        // is at least 1, so a zero keeps the default: glued-laminated timber with GammaM 0 prints
        // 1.45, with GammaM 1.5 it prints 1.5, and under Eurocode 1.25 in both cases.
        if (eurocodice)
            gM = w.Lamellare ? 1.25 : 1.30;
        else if (w.GammaM >= 1)
            gM = w.GammaM;
        // The name in the model's record wins; the name from the timber table is used only when
        // the record has none.
        const std::string nome = record.Nome().empty() ? w.Nome : record.Nome();
        auto riga = [&](const std::string& voce, double v, const std::string& um) {
            StampaRiga(voce + floatS(v) + um);
        };
        auto fattoreParziale = [&] {
            // The two letters and 60 spaces put the colon after 62 characters, as in the longest
            // label, the one for compression parallel to the grain. A change to a label's length
            // has to be matched here.
            vantor::StampaGenCr3(vantor::Rtf_Fs + "g" + vantor::Rtf_Ft + vantor::Rtf_P1 + "m" + vantor::Rtf_P0 +
                                 std::string(60, ' ') + ": " + floatS(gM));
        };
        auto confidenza = [&] {
            riga("Fattore di confidenza                                         : ", FattoreConfidenza, "");
        };
        // The cut counts label and name together, so it is the end of a long name that is lost.
        StampaRiga(TagliaRigaMateriale("classe                                                        : " + nome, 72));
        // The density is read from the model's record, while the moduli and strengths below come
        // from the image filled by LegnoMembrature.
        riga("Densità di peso caratteristica                                : ", record.PesoSpecifico(), " daN/m³");
        if (fattoreDopo) {
            confidenza();
            fattoreParziale();
        } else {
            fattoreParziale();
            confidenza();
        }
        riga("Modulo di Elasticità medio per tensioni parallele alle fibre  : ", w.E0mean, "N/mm²");
        riga("Modulo di Elasticità tangenziale medio                        : ", w.Gmean, "N/mm²");
        riga("Resistenza Caratteristica a flessione parallela alle fibre    : ", w.fmk, "N/mm²");
        riga("Resistenza Caratteristica a trazione parallela alle fibre     : ", w.ft0k, "N/mm²");
        riga("Resistenza Caratteristica a compressione parallela alle fibre : ", w.fc0k, "N/mm²");
        riga("Resistenza Caratteristica a taglio                            : ", w.fvk, "N/mm²");
        RigheVuote(1);
    };
    // The flag only swaps two lines: the beams show the partial factor before the confidence
    // factor, the planking after it.
    blocco("Legno per travi.", locClass->MatLegno(), false);
    blocco("Legno per tavolato.", locClass->MatTavolato(), true);
}

// Writes the chapter title and then picks the blocks by floor kind. With an external caller the
// title has no number and the paragraph counter is not advanced.
void TRelazioneSolaio::StampaMateriali()
{
    if (Bool_ChiamanteEsterno)
        TitoloCapitolo(" CARATTERISTICHE DEI MATERIALI", false);
    else {
        vantor::IncrementaParagrafo(1);
        TitoloCapitolo(vantor::GeneraIndiceParagrafo() + ". CARATTERISTICHE DEI MATERIALI", false);
    }
    auto cls = [&] {
        StampaRiga("Calcestruzzo per getti in opera.", true);
        StampaMaterialeCls();
        RigheVuote(1);
    };
    auto barre = [&] {
        StampaRiga("Acciaio per barre di armatura.", true);
        StampaMaterialeBarre();
        RigheVuote(1);
    };
    // Unlike the concrete and bar blocks, this one does not end with a blank line. A case that
    // prints something after it must add the blank line itself; kinds 5, 6 and 7 get theirs from
    // the last call of the method.
    auto acciaio = [&] {
        StampaRiga("Acciaio per carpenteria.", true);
        StampaMaterialeAcciaio();
    };
    const auto& s = locClass->Solaio();
    switch (Tipo()) {
    case 1:
    case 2:
        cls();
        barre();
        acciaio();
        RigheVuote(1);
        break;
    case 3:
    case 4:
        cls();
        barre();
        break;
    case 5:
    case 6:
    case 7: acciaio(); break;
    case 9:
        acciaio();
        RigheVuote(1);
        // Concrete that does not work with the section gets a heading only, with no strengths
        // under it.
        StampaRiga("Calcestruzzo non collaborante.", true);
        break;
    case 8:
        StampaMaterialeLegno();
        // For kind 8 the concrete is mentioned only when there is a rib height; zero or less
        // leaves the paragraph out.
        if (!(s.AltezzaNervatura() <= 0)) {
            StampaRiga("Calcestruzzo non collaborante.", true);
            RigheVuote(1);
        }
        break;
    case 11:
        StampaMaterialeLegno();
        cls();
        barre();
        break;
    // The braces are needed: without them the jump to default would cross the initialisation of a
    // and t0, which C++ does not allow.
    case 12: {
        StampaMaterialeLegno();
        cls();
        const auto& a = locClass->MatSteel();
        // The connector's stiffnesses are read back from the stored results in d_ou, not worked
        // out here, whereas its steel is the model's MatSteel.
        const auto t0 = LeggiRisultatiLegnoCls(d_ou, false);
        StampaRiga("Caratteristiche del connettore", true);
        StampaRiga("Acciaio Classe:" + NomeClasseAcciaio(a.fyk()));
        StampaRiga("Resistenza allo snervamento, fy:" + floatS(a.fyk()) + " MPa");
        StampaRiga("Resistenza a rottura a trazione, fu:" + floatS(a.ftk()) + " MPa");
        StampaRiga("Kser:" + floatS(t0.Kser) + " N/mm");
        StampaRiga("Ku:" + floatS(t0.Ku) + " N/mm");
        RigheVuote(1);
        break;
    }
    // Another kind gets the chapter title and the closing blank line, without an error.
    default: break;
    }
    RigheVuote(1);
}

} // namespace pendrel
