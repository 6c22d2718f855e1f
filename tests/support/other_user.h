// Tests that need permissions to mean something: when the test runs as root, the case runs in a child
// process that has dropped to the user nobody (with ClassGroup as a second group); files of other users
// (the teacher, a planted link of Eve's) are made by root before that.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

inline constexpr uid_t Nobody = 65534;
inline constexpr gid_t NoGroup = 65534;
inline constexpr gid_t ClassGroup = 4242;  // a second group of the user, as a class's group
inline constexpr uid_t Teacher = 4243;     // another user, who owns the class folder and session files
inline constexpr uid_t Eve = 4244;         // another member of the class, who plants links

// Runs `body` in a child process, in a scratch folder of its own that becomes the working folder, with
// XDG_DATA_HOME pointing at a private data folder outside it (DataFolderOfChild() names it). `asRoot`,
// when given, runs first in that folder while still root (to make other users' files); without root
// such a case cannot run and the answer is "SKIP: " and why. The body runs as nobody when the test runs
// as root, else as the user running the test. Gives back what the body returned ("" when all held), or
// what went wrong on the way. The scratch folders are removed afterwards.
std::string InChildAsUser(const std::function<std::string()>& body, const std::function<void()>& asRoot = {},
                          bool needsSecondGroup = false);

// In the child: the data folder XDG_DATA_HOME points at (the user's data folder is its "vistrel").
std::filesystem::path DataFolderOfChild();

// The second group of the user: ClassGroup as nobody, otherwise any supplementary group (the primary
// group when there is none).
gid_t SecondGroup();

// As root: gives a file (never following a link) to `owner` and `group`; throws when it cannot.
void GiveTo(const std::filesystem::path& path, uid_t owner, gid_t group);

// A user of a class folder, for tests that run several: when the test runs as root, `body` runs in a
// child process that has become `uid` (groups `groups`, the first its primary one) with HOME set to
// `home` (made for it, XDG_DATA_HOME unset, so its data folder is home/.local/share/vistrel) and the
// working folder `folder`. Gives back what the body returned, or what went wrong on the way.
struct ClassUser {
    uid_t uid;
    std::vector<gid_t> groups;
    std::filesystem::path home;
};
std::string RunAs(const ClassUser& user, const std::filesystem::path& folder, const std::function<std::string()>& body);

// Runs `write` (a write of the file `path`: WriteFileAtomically, SaveSession) in a child process of
// this user that is killed (as a power cut would stop it) once the file has begun to change: on the
// in-place road, a rewrite cut short with its journal left. `refuseRenameRoad`: the folder refuses the
// first temporary file, so even an owner rewrites in place. True when the child was killed so.
bool KillWriteHalfway(const std::string& path, const std::function<void()>& write, bool refuseRenameRoad = false);
