/*
 * Defines the libFuzzer entry point that hands each input to FriendsReply.
 */
#include "fuzz/ServerReplies.h"

TARNOX_REPLY_FUZZER(FriendsReply)
