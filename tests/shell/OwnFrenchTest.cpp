// The texts the desk writes in its own words read as a Québécois reader expects: the faults once
// found in them are gone and their corrected forms are what the manager reads.
#include "career/EpilogueTexts.h"
#include "newspaper/frmCover.h"
#include "shell/NewsStep.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

struct OwnFrenchCase {
    const char* fault;
    const char* corrected;
};

// Looks for each pair in the joined text. The search is case-sensitive, and some pairs need that:
// "en bourse" and "en Bourse" differ only by a capital. A fault must not be part of its own
// correction, or the pair could never pass. One fault in any text fails, while the corrected form
// has to appear only once somewhere.
void ExpectCorrected(const QString& all, std::initializer_list<OwnFrenchCase> cases)
{
    for (const OwnFrenchCase& c : cases) {
        EXPECT_FALSE(all.contains(QString::fromUtf8(c.fault))) << c.fault;
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.corrected))) << c.corrected;
    }
}

}  // namespace

TEST(OwnFrench, TheEpiloguesReadRight)
{
    QString all;
    // The line break keeps a phrase from matching across the end of one text and the start of the
    // next.
    for (const QString& text : CareerEpilogueTexts())
        all += text + QLatin1Char('\n');
    ExpectCorrected(all, {
        {"Vous êtes élu de justesse conseiller municipal, où", "Élu de justesse au conseil municipal, vous passez vos réunions"},
        {"sur la galerie de la presse", "dans la galerie de presse"},
        {"intitulé De sans-emploi à champion,", "intitulé « De sans-emploi à champion »"},
        {"en bourse", "en Bourse"},
        {"le voisinage de votre fenêtre", "depuis votre fenêtre"},
        {"les matchs de votre salon", "depuis votre salon"},
        {"derrière le banc au-dessus de la machine à café", "une photo de vous au-dessus de la machine à café"},
        {"esprit hockey", "cerveau du hockey"},
        {"best-sellers", "succès de librairie"},
    });
}

TEST(OwnFrench, FilmTitlesAndPreseasonNewsReadRight)
{
    QString titles;
    for (const CoverPoster& poster : CoverPosters())
        titles += poster.title + QLatin1Char('\n');
    // "Mise en Échec" and "La Dernière Mise en échec" are told apart by the capital É alone.
    ExpectCorrected(titles, {
        {"Mise en Échec", "La Dernière Mise en échec"},
        {"Gardien de Minuit", "Le Gardien de minuit"},
        {"Patins d'Or", "Les Patins d'or"},
    });
    QString news;
    // Headline and article are searched together, so a correction may stand in either.
    for (const PreseasonStory& story : PreseasonStories())
        news += story.Headline + QLatin1Char('\n') + story.Article + QLatin1Char('\n');
    ExpectCorrected(news, {
        {"vise un autre 60 buts", "vise une autre saison de 60 buts"},
        {"soulever la coupe", "soulever la Coupe"},
    });
}
