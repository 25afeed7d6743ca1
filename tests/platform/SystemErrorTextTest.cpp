// The system's error numbers are told in French by one table, the same words whatever was asked,
// but where an act means another thing by the same error: rights refused are the file's to a
// reading and the folder's to a writing, a disk's error says what failed, a removal refused may be
// the file's own protection, a new name refused says so of the folder. An error without words
// names itself and the act.
#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(SystemErrorText, OneTableForEveryActWithAnActsOwnWordsWhereItMeansAnotherThing)
{
    using Act = SystemAct;
    const struct {
        int error;
        Act act;
        const char* said;
    } cases[] = {
        // The table's words, the same to every act.
        {ENOSPC, Act::Reading, "Le disque est plein"},
        {ENOSPC, Act::Syncing, "Le disque est plein"},
        {EROFS, Act::Removing, "Le disque est en lecture seule"},
        {EEXIST, Act::Writing, "Quelque chose porte déjà ce nom"},
        {ENOENT, Act::OpeningFolder, "Le dossier n'existe pas"},
        {EIO, Act::Syncing, "Le disque a signalé une erreur"},
        {EIO, Act::Removing, "Le disque a signalé une erreur"},
        {EACCES, Act::Writing, "Vous n'avez pas le droit d'écrire dans ce dossier"},
        // EPERM is no missing right: nobody is given the right a protection bars.
        {EPERM, Act::Writing, "Ce dossier ou ce fichier est protégé contre toute modification, ou le système n'y permet "
                              "pas d'écrire"},
        // An act's own.
        {EIO, Act::Reading, "Le disque n'a pas pu lire le fichier"},
        {EIO, Act::Writing, "Le disque n'a pas pu écrire le fichier"},
        {EIO, Act::OpeningFolder, "Le disque n'a pas pu lire le dossier"},
        {EACCES, Act::Reading, "Vous n'avez pas le droit de lire ce fichier"},
        {EACCES, Act::OpeningFolder, "Vous n'avez pas le droit de lire ce dossier"},
        {EACCES, Act::Removing, "Vous n'avez pas le droit d'écrire dans son dossier"},
        {EPERM, Act::Removing, "il est protégé contre toute modification, ou son dossier ne permet pas de le retirer"},
        {ENOENT, Act::Reading, "Le fichier n'existe pas"},
        // A new name refused by a folder that stands: no folder missing, a protection its own, and
        // no full disk but where the disk says so.
        {ENOENT, Act::Creating, "Ce dossier ne prend pas de nouveaux fichiers, ou il vient d'être retiré"},
        {EPERM, Act::Creating, "Ce dossier est protégé contre toute modification, ou le système n'y permet pas d'écrire"},
        {EOPNOTSUPP, Act::Creating, "Ce disque ne permet pas de créer de fichier dans ce dossier"},
        {EACCES, Act::Creating, "Vous n'avez pas le droit d'écrire dans ce dossier"},
        {ENOSPC, Act::Creating, "Le disque est plein"},
        {EDQUOT, Act::Creating, "Le disque est plein"},
        // No words: the error and the act named.
        {ENOLCK, Act::Writing, "Le système a refusé l'écriture (erreur 37, ENOLCK)"},
        {ELOOP, Act::Reading, "Le système a refusé la lecture (erreur 40, ELOOP)"},
        {EMFILE, Act::OpeningFolder, "Le système a refusé l'ouverture (erreur 24, EMFILE)"},
        {EMFILE, Act::Creating, "Le système a refusé la création (erreur 24, EMFILE)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        EXPECT_EQ(SystemErrorText(c.error, c.act).toStdString(), c.said);
    }
}
