// The report's opening texts on what the calculation follows and how it
// writes: the legislative references of the chosen code (the Technical
// Standards under their laws and with their instructions, the Eurocodes as
// UNI EN, never the ENV prestandards nor the 2003 and 2005 ordinances), and
// the list of units, whose stresses and strengths are those of every table
// (daN/cm²). Read back by unrtf, an independent reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "EsempioRelazione.h"
#include "report/UScriviRelazione.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

class RiferimentiUnita : public EsempioRelazione {
protected:
    // The references and the units alone, as unrtf reads them.
    std::string Scrivi()
    {
        RipristinaAlberoParagrafi();
        for (int id = 0; id < static_cast<int>(NodiAlberoParagrafi.size()); ++id)
            if (id != 7 && id != 8)
                NodiAlberoParagrafi[static_cast<std::size_t>(id)] = 0;
        const fs::path file = cartella / "riferimenti.rtf";
        EXPECT_TRUE(CreaRelazioneSuFile(file).scritto);
        const fs::path testo = cartella / "riferimenti.txt";
        const std::string cmd = "unrtf --text '" + file.string() + "' > '" + testo.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream f(testo);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

bool Contiene(const std::string& t, const std::string& x) { return t.find(x) != std::string::npos; }

} // namespace

TEST_F(RiferimentiUnita, NormaScelta)
{
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf assente";
    struct TCaso {
        vantor::TNormativa norma;
        const char* decreto;
        const char* circolare;
    };
    for (const TCaso c : {TCaso{vantor::TNormativa::DM2018, "D.M. 17/01/2018", "Circolare CSLLPP n. 7 del 21/01/2019"},
                          TCaso{vantor::TNormativa::DM2008, "D.M. 14/01/2008", "Circolare 617 del 02/02/2009"},
                          TCaso{vantor::TNormativa::Eurocodici, "UNI EN 1990: 2006", "UNI EN 1997-1: 2005"}}) {
        SCOPED_TRACE(c.decreto);
        modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = c.norma; });
        const std::string t = Scrivi();
        EXPECT_TRUE(Contiene(t, c.decreto)) << t;
        EXPECT_TRUE(Contiene(t, c.circolare)) << t;
        // No prestandard, no superseded ordinance.
        EXPECT_FALSE(Contiene(t, "UNI ENV")) << t;
        EXPECT_FALSE(Contiene(t, "3274")) << t;
        EXPECT_FALSE(Contiene(t, "3431")) << t;
        if (c.norma != vantor::TNormativa::Eurocodici) {
            EXPECT_TRUE(Contiene(t, "Legge 5 novembre 1971, n. 1086")) << t;
            EXPECT_TRUE(Contiene(t, "Legge 2 febbraio 1974, n. 64")) << t;
            // The new building's design: the Eurocodes the Standards admit.
            EXPECT_TRUE(Contiene(t, "UNI EN 1992-1-1: 2005")) << t;
            EXPECT_TRUE(Contiene(t, "UNI EN 1998-1: 2005")) << t;
        }
        // Stresses and strengths in the tables' unit (unrtf writes the
        // square in its own code page: the unit is read up to it).
        const auto k = t.find("tensioni e resistenze");
        ASSERT_NE(k, std::string::npos) << t;
        const std::string riga = t.substr(k, t.find("- temperatura", k) - k);
        EXPECT_TRUE(Contiene(riga, ": daN/cm")) << riga;
        EXPECT_FALSE(Contiene(riga, "daN/m")) << riga;
    }
}
